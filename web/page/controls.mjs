// The window's controls as HTML, made from the stored layout when the site
// is built (make-site.mjs): each control that shows, at its place and size
// as a share of its parent's, its font as a share of the window's width, so
// that the whole window scales with the page and keeps its proportions.
// The elements stand in the order Tab goes through them; each row's labels
// are tied to its field.

// The window's client area: the controls with the room the stored size
// leaves right of and below them in the frame it was made for.
export function clientSize(layout) {
    const top = layout.controls.filter(c => c.parent === '');
    return {
        width: Math.max(...top.map(c => c.left + c.width)) + layout.room,
        height: Math.max(...top.map(c => c.top + c.height)) + layout.room,
    };
}

export const escape = text => text.replace(/[&<>"]/g, c => ({'&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;'}[c]));
// Two decimals: a hundredth of a per cent of the window is under a pixel at any size.
const share = (part, whole) => `${+(part / whole * 100).toFixed(2)}%`;

// The field in the same row as a label, right of it: the label names it.
function fieldOf(label, layout) {
    return layout.controls.find(c => c.kind === 'edit' && c.parent === label.parent &&
                                     c.left >= label.left + label.width - 1 &&
                                     c.top < label.top + label.height && label.top < c.top + c.height);
}

export function controlsMarkup(layout, state, bitTexts) {
    const client = clientSize(layout);
    const byName = new Map(layout.controls.map(c => [c.name, c]));
    const size = name => byName.has(name) ? byName.get(name) : client;
    const children = parent => layout.controls.filter(c => c.parent === parent);
    // Where a control stands in the document: at its own tab stop, a group
    // box at its first box's, a label just before its field's.
    const stop = c => {
        if (c.kind === 'label') {
            const field = fieldOf(c, layout);
            return field ? field.tab - 0.5 : Infinity;
        }
        if (c.kind === 'groupbox') return Math.min(...children(c.name).map(stop));
        return c.tab < 0 ? Infinity : c.tab;
    };
    const style = c => {
        const parent = size(c.parent);
        let css = `left:${share(c.left, parent.width)};top:${share(c.top, parent.height)};` +
                  `width:${share(c.width, parent.width)};height:${share(c.height, parent.height)}`;
        // Its own font, or the window's; the window is the container whose
        // width the size is a share of.
        const font = c.font ?? layout.font;
        css += `;font-size:${+(Math.abs(font.height) / client.width * 100).toFixed(3)}cqw`;
        if (font.bold) css += ';font-weight:bold';
        return css;
    };
    const element = c => {
        const at = `id="${c.name}" style="${style(c)}"`;
        switch (c.kind) {
        case 'label': {
            const field = fieldOf(c, layout);
            const align = c.rightAligned ? ' right' : '';
            return `<label ${at} class="label${align}"${field ? ` for="${field.name}"` : ''}>${escape(c.text)}</label>`;
        }
        case 'groupbox':
            // Its caption is the bit's number, which the box inside says in
            // its own name: no name of the group's own.
            return `<div ${at} class="groupbox"><span class="caption" aria-hidden="true">${escape(c.text)}</span>` +
                   children(c.name).sort((a, b) => stop(a) - stop(b)).map(element).join('') + '</div>';
        case 'checkbox': {
            const bit = Number(c.name.slice(1));
            const first = c.tab === 0 ? ' autofocus' : '';
            return `<input ${at} type="checkbox" class="bit" data-bit="${bit}" aria-label="${escape(c.accessibleName)}"` +
                   ` title="${escape(bitTexts[bit])}"${state.bits[bit] ? ' checked' : ''}${first}>`;
        }
        case 'edit':
            return `<input ${at} type="text" class="field" maxlength="${c.maxLength}" value="${escape(state[c.name])}"` +
                   ` aria-label="${escape(c.accessibleName)}" title="${escape(state.otherForms)}"` +
                   ' autocomplete="off" autocapitalize="off" spellcheck="false">';
        case 'button':
            return `<button ${at} type="button">${escape(c.text)}</button>`;
        }
        return '';
    };
    const window = children('').sort((a, b) => stop(a) - stop(b)).map(element).join('');
    return `<div id="${layout.name}" class="window" style="--width:${client.width};--height:${client.height}">` +
           `${window}</div>`;
}
