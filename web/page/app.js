// The page's view of the form: each user action goes to the form (the
// WebAssembly module bitconv.js, the same form the desktop window shows),
// which returns what it did; the page shows that once. The controls are
// already on the page, made from the stored layout when the site was built,
// and the texts the script shows with them.
import createModule from './bitconv.js';

const form = await createModule();
const api = {
    text: (name, types = [], args = []) => form.ccall(name, 'string', types, args),
    json: (name, types = [], args = []) => JSON.parse(api.text(name, types, args)),
    number: (name, types = [], args = []) => form.ccall(name, 'number', types, args),
};
const $ = id => document.getElementById(id);
// The menus open within the application (index.html).
const main = $('app');
const texts = JSON.parse(main.dataset.texts);
const bits = [...document.querySelectorAll('.bit')].sort((a, b) => a.dataset.bit - b.dataset.bit);
const fields = {Edit1: $('Edit1'), Edit2: $('Edit2')};
const limits = Object.fromEntries(Object.entries(fields).map(([name, field]) => [name, field.maxLength]));
const buttons = [...document.querySelectorAll('.window button')];
const onMac = /Mac|iPhone|iPad/.test(navigator.platform);

// What the page keeps for the next visit, in the browser's storage: the
// character table and the bits' names, as the desktop program keeps them.
const kept = {
    read(key) {
        try {
            return localStorage.getItem(`bitconv.${key}`) ?? '';
        } catch {
            return '';
        }
    },
    write(key, value) {
        try {
            localStorage.setItem(`bitconv.${key}`, value);
            return true;
        } catch {
            return false;
        }
    },
};
let codePage = kept.read('codePage') || 'ASCII';
let names = api.json('bitconv_read_names', ['string'], [kept.read('bitNames')]).names ?? '';

// ---- What a screen reader hears --------------------------------------

// Each result once, as a polite live region's text, written whole each
// time, so that the same text after another action is heard again. A plain
// region, no status bar: Orca lets no burst of events pass over the text of
// a live section, where it may pass over a status bar's.
const status = $('status');
const announce = text => (status.textContent = text);
// Nothing left to say again: a browser says a status over once more when
// the page comes back from under a modal dialog (Chromium does).
const quiet = () => (status.textContent = '');

// A short note below the number rows, where it covers no control, for a
// few seconds or until the next key or click; heard once too.
const balloon = $('balloon');
let balloonTimer = 0;
function note(text) {
    const rows = fields.Edit1.getBoundingClientRect();
    const below = fields.Edit2.getBoundingClientRect();
    balloon.textContent = text;
    balloon.style.left = `${rows.left + window.scrollX}px`;
    balloon.style.top = `${below.bottom + window.scrollY + 2}px`;
    balloon.hidden = false;
    clearTimeout(balloonTimer);
    balloonTimer = setTimeout(() => (balloon.hidden = true), 5000);
    announce(text);
}
const hideBalloon = () => (balloon.hidden = true);
addEventListener('keydown', hideBalloon, true);
addEventListener('pointerdown', hideBalloon, true);

// A choice the browser cannot keep is told once a visit.
let toldNotKept = false;
function keep(key, value, notKept) {
    if (kept.write(key, value) || toldNotKept) return;
    toldNotKept = true;
    note(notKept);
}

// ---- The message box -------------------------------------------------

// Modal, with the application's title as its caption and one OK, which
// Enter, Escape and Space close, as its button does; the focus goes back
// where it was.
const message = $('message');
const messageOk = $('message-ok');
let returnFocus = null;
// Opens a dialog with the focus on its control `first`, to come back where
// it was as the dialog closes.
function openDialog(dialog, first) {
    returnFocus = document.activeElement;
    quiet();
    dialog.showModal();
    first.focus();
}
function showMessage(text) {
    $('message-text').textContent = text;
    openDialog(message, messageOk);
}
// Closes a dialog and gives the focus back at once, before the next key.
// Once the dialog has left the page, the focus is given again where it
// still is there: Chromium tells a screen reader of the first while the
// dialog is still in the page's tree, and Orca then says nothing of it.
function closeDialog(dialog) {
    dialog.close();
    const back = returnFocus;
    back?.focus();
    setTimeout(() => {
        if (document.activeElement !== back || !back) return;
        back.blur();
        back.focus();
    }, 50);
}
messageOk.addEventListener('click', () => closeDialog(message));

// ---- The form's state on the page ------------------------------------

function describeBits() {
    api.json('bitconv_bit_texts', ['string'], [names]).forEach((text, bit) => (bits[bit].title = text));
}

// The settled form, written where the page differs from it.
function showState(state) {
    bits.forEach((box, bit) => (box.checked = state.bits[bit]));
    for (const [name, field] of Object.entries(fields)) {
        if (field.value !== state[name]) field.value = state[name]; // else the caret stays
        field.title = state.otherForms;
    }
}

// Where a browser cannot do as a desktop does: "Zakończ" closes the app's
// own window (an installed app) and says so plainly where it cannot (a tab).
function end() {
    window.close();
    setTimeout(() => window.closed || showMessage(texts.cannotClose), 100);
}

// After each action: the form shown once, the message box or the end where
// the form asked for them, and the value heard once.
function show(result) {
    showState(result.state);
    if (result.message) showMessage(result.message);
    if (result.terminate) end();
    if (result.outcome === 'set') announce(result.announce);
}

// ---- The user's actions ----------------------------------------------

bits.forEach((box, bit) => box.addEventListener('click', () => show(api.json('bitconv_toggle', ['number'], [bit]))));
for (const button of buttons)
    button.addEventListener('click', () => show(api.json('bitconv_press', ['string'], [button.id])));
for (const [name, field] of Object.entries(fields)) {
    // Typing changes only the field's text.
    field.addEventListener('input', () => api.text('bitconv_type', ['string', 'string'], [name, field.value]));
    field.addEventListener('paste', event => {
        event.preventDefault();
        pasteInto(field, name, event.clipboardData.getData('text/plain'));
    });
    field.addEventListener('drop', event => {
        const text = event.dataTransfer.getData('text/plain');
        if (!text) return;
        event.preventDefault();
        field.focus();
        pasteInto(field, name, text);
    });
}

// A paste into a field puts in its first line, without control characters;
// one that still does not fit is refused whole, not cut into another
// number, and the field says why.
function pasteInto(field, name, text) {
    const line = api.text('bitconv_pasted_line', ['string'], [text]);
    const kept = field.value.length - (field.selectionEnd - field.selectionStart);
    if (kept + line.length > limits[name]) {
        note(api.text('bitconv_too_long', ['number'], [limits[name]]));
        return;
    }
    // As typing does, so that the field's own undo takes it back.
    document.execCommand('insertText', false, line);
}

const ctrl = event => (onMac ? event.metaKey : event.ctrlKey);
const keyOf = event =>
    (ctrl(event) ? 'Ctrl+' : '') + (event.shiftKey ? 'Shift+' : '') + (event.key.length === 1 ? event.key.toUpperCase() : event.key);

// Ctrl+Z undoes a value, Ctrl+Shift+Z and Ctrl+Y redo it, on a bit box and
// on a button; in a field they are the field's own. The keys are the byte
// menu's, as its items show them.
function undoKey(event) {
    const key = keyOf(event);
    if (undoKeys.includes(key)) return show(api.json('bitconv_undo')), true;
    if (redoKeys.includes(key)) return show(api.json('bitconv_redo')), true;
    return false;
}
const menuKeys = command => api.json('bitconv_menu', ['string', 'string', 'number', 'string'], [codePage, names, 1, ''])
                                .find(item => item.command === command).keys;
const undoKeys = menuKeys('undo');
const redoKeys = menuKeys('redo');

// A digit typed on a bit box or a button starts a number in the decimal
// field, a letter A to F one in the hexadecimal field: the focus goes there,
// and what is typed replaces the field's text.
function typeIntoField(event) {
    if (event.key.length !== 1 || event.ctrlKey || event.altKey || event.metaKey) return false;
    const name = api.text('bitconv_field_started_by', ['number'], [event.key.codePointAt(0)]);
    if (!name) return false;
    fields[name].focus();
    fields[name].select();
    document.execCommand('insertText', false, event.key);
    return true;
}

const ALONG = {ArrowLeft: 0, ArrowRight: 1, Home: 2, End: 3};
bits.forEach((box, bit) => box.addEventListener('keydown', event => {
    if ((event.key === 'F10' && event.shiftKey) || event.key === 'ContextMenu') {
        openMenuAt(box, centre(box));
    } else if (!event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey && event.key in ALONG) {
        bits[api.number('bitconv_bit_reached', ['number', 'number'], [bit, ALONG[event.key]])].focus();
    } else if (!undoKey(event) && !typeIntoField(event)) {
        return;
    }
    event.preventDefault();
}));
for (const button of buttons)
    button.addEventListener('keydown', event => {
        if (undoKey(event) || typeIntoField(event)) event.preventDefault();
    });

// ---- The byte menu ---------------------------------------------------

const centre = element => {
    const r = element.getBoundingClientRect();
    return {x: r.left + r.width / 2, y: r.top + r.height / 2};
};
let menu = null; // the open menu: its element, the element it was opened on

// The byte menu on every bit box and its group box: a right click, the
// Menu key, Shift+F10 on a bit box, or a long press on a touch screen.
for (const box of bits) {
    for (const element of [box, box.parentElement]) {
        element.addEventListener('contextmenu', event => {
            event.preventDefault();
            if (menu) return; // opened already: by the key that also made this event, or on the box
            openMenuAt(box, {x: event.clientX, y: event.clientY});
        });
        let press = 0;
        element.addEventListener('pointerdown', event => {
            if (event.pointerType !== 'touch') return;
            const at = {x: event.clientX, y: event.clientY};
            press = setTimeout(() => openMenuAt(box, at), 500);
        });
        for (const type of ['pointerup', 'pointercancel', 'pointermove'])
            element.addEventListener(type, event => type !== 'pointermove' || event.movementX || event.movementY ?
                                                        clearTimeout(press) : undefined);
    }
}

function openMenuAt(box, at) {
    closeMenu();
    const items = api.json('bitconv_menu', ['string', 'string', 'number', 'string'],
                           [codePage, names, 1, texts.onTopUnavailable]);
    const element = menuElement(items, null);
    main.append(element);
    place(element, at);
    menu = {element, box};
    focusItem(element, 0);
}

function closeMenu(focusBack = true) {
    if (!menu) return;
    const {element, box} = menu;
    menu = null;
    element.remove();
    if (focusBack) box.focus();
}

function place(element, at) {
    const r = element.getBoundingClientRect();
    element.style.left = `${Math.max(0, Math.min(at.x, innerWidth - r.width))}px`;
    element.style.top = `${Math.max(0, Math.min(at.y, innerHeight - r.height))}px`;
}

// An item's text with its accelerator underlined: "&" marks the letter,
// "&&" is an "&" of its own.
function itemLabel(text) {
    const label = document.createElement('span');
    let letter = '';
    for (let i = 0; i < text.length; ++i) {
        if (text[i] === '&' && i + 1 < text.length) {
            ++i;
            if (text[i] !== '&' && !letter) {
                letter = text[i].toLowerCase();
                const u = document.createElement('u');
                u.textContent = text[i];
                label.append(u);
                continue;
            }
        }
        label.append(text[i]);
    }
    return {label, letter};
}

function menuElement(items, parentItem) {
    const element = document.createElement('div');
    element.className = 'menu';
    element.setAttribute('role', 'menu');
    if (parentItem) element.setAttribute('aria-label', parentItem.textContent);
    for (const item of items) {
        if (item.kind === 'separator') {
            const line = document.createElement('div');
            line.setAttribute('role', 'separator');
            element.append(line);
            continue;
        }
        const entry = document.createElement('div');
        const role = item.checkable ? (item.exclusive ? 'menuitemradio' : 'menuitemcheckbox') : 'menuitem';
        entry.setAttribute('role', role);
        entry.tabIndex = -1;
        const {label, letter} = itemLabel(item.text);
        entry.dataset.letter = letter;
        entry.append(label);
        if (item.keys.length) {
            const keys = document.createElement('span');
            keys.className = 'keys';
            keys.textContent = item.keys.join(', ');
            entry.append(keys);
            entry.setAttribute('aria-keyshortcuts', item.keys.join(' ').replaceAll('Ctrl', 'Control'));
        }
        if (item.checkable) entry.setAttribute('aria-checked', String(item.checked));
        // Off, it is still reached by the keys, and says why.
        if (!item.enabled) entry.setAttribute('aria-disabled', 'true');
        if (item.about) {
            entry.title = item.about;
            entry.setAttribute('aria-description', item.about);
        }
        if (item.kind === 'submenu') {
            entry.setAttribute('aria-haspopup', 'menu');
            entry.setAttribute('aria-expanded', 'false');
            entry.submenu = item.items.map(sub => ({...sub, exclusive: item.exclusive}));
        }
        entry.item = item;
        entry.addEventListener('click', event => {
            event.stopPropagation();
            activate(entry);
        });
        // The pointer moved onto it: a menu that opens under a pointer at
        // rest keeps the focus where the keys put it.
        entry.addEventListener('pointermove', event => (event.movementX || event.movementY) && entry.focus());
        element.append(entry);
    }
    element.addEventListener('keydown', event => menuKey(event, element));
    return element;
}

const entries = element => [...element.children].filter(e => e.getAttribute('role')?.startsWith('menuitem'));

function focusItem(element, index) {
    const list = entries(element);
    if (list.length) list[(index + list.length) % list.length].focus();
}

function openSubmenu(entry) {
    if (entry.getAttribute('aria-disabled') === 'true' || entry.getAttribute('aria-expanded') === 'true') return;
    const element = menuElement(entry.submenu, entry);
    element.parentEntry = entry;
    entry.open = element;
    entry.setAttribute('aria-expanded', 'true');
    main.append(element);
    const r = entry.getBoundingClientRect();
    place(element, {x: r.right, y: r.top});
    focusItem(element, 0);
}

function closeSubmenu(element) {
    const entry = element.parentEntry;
    element.remove();
    entry.open = null;
    entry.setAttribute('aria-expanded', 'false');
    entry.focus();
}

function menuKey(event, element) {
    const list = entries(element);
    const at = list.indexOf(document.activeElement);
    const entry = list[at];
    switch (event.key) {
    case 'ArrowDown': focusItem(element, at + 1); break;
    case 'ArrowUp': focusItem(element, at - 1); break;
    case 'Home': focusItem(element, 0); break;
    case 'End': focusItem(element, -1); break;
    case 'ArrowRight': if (entry?.submenu) openSubmenu(entry); break;
    case 'ArrowLeft': if (element.parentEntry) closeSubmenu(element); break;
    case 'Escape': element.parentEntry ? closeSubmenu(element) : closeMenu(); break;
    case 'Enter':
    case ' ': if (entry) activate(entry); break;
    case 'Tab': closeAllMenus(); break;
    default: {
        const chosen = list.find(e => e.dataset.letter && e.dataset.letter === event.key.toLowerCase());
        if (!chosen || event.ctrlKey || event.altKey || event.metaKey) return;
        chosen.focus();
        activate(chosen);
    }
    }
    event.preventDefault();
    event.stopPropagation();
}

function closeAllMenus() {
    for (const open of [...document.querySelectorAll('.menu')]) if (open !== menu?.element) open.remove();
    closeMenu();
}
addEventListener('pointerdown', event => {
    if (menu && !event.target.closest('.menu')) closeAllMenus();
});
// The browser's own menu stays shut while the byte menu is open: the keys
// that opened it (Shift+F10, the Menu key) reach the browser once the
// byte menu has the focus.
addEventListener('contextmenu', event => menu && event.preventDefault(), true);

// What the chosen item does: the same commands the desktop menu has.
function activate(entry) {
    if (entry.getAttribute('aria-disabled') === 'true') return; // off: nothing to do
    if (entry.submenu) return openSubmenu(entry);
    const item = entry.item;
    closeAllMenus();
    switch (item.command) {
    case 'undo': show(api.json('bitconv_undo')); break;
    case 'redo': show(api.json('bitconv_redo')); break;
    case 'copy': navigator.clipboard.writeText(item.copied).catch(() => showMessage(texts.cannotCopy)); break;
    case 'apply': show(api.json('bitconv_apply', ['number'], [item.operation])); break;
    case 'paste':
        navigator.clipboard.readText().then(
            text => show(api.json('bitconv_paste', ['string', 'string'], [text, codePage])),
            () => showMessage(texts.cannotPaste));
        break;
    case 'recent': show(api.json('bitconv_recent', ['number'], [item.value])); break;
    case 'page':
        codePage = item.page;
        keep('codePage', codePage, texts.notKeptCodePage);
        break;
    case 'names': askNames(); break;
    }
}

// ---- The bits' names -------------------------------------------------

// "Nazwy bitów…": the names given are shown by the bits at once and kept;
// names that are not names are refused with why, the text kept, nothing
// changed until they are right or the dialog is cancelled.
const namesDialog = $('names');
const namesField = $('names-field');
const refused = $('names-refused');
function askNames() {
    namesField.value = names;
    refused.hidden = true;
    refused.textContent = '';
    openDialog(namesDialog, namesField);
    namesField.select();
}
function giveNames() {
    const reading = api.json('bitconv_read_names', ['string'], [namesField.value]);
    if (reading.names === null) {
        refused.textContent = reading.error;
        refused.hidden = false;
        namesField.focus();
        return;
    }
    closeDialog(namesDialog);
    if (reading.names === names) return;
    names = reading.names;
    describeBits();
    keep('bitNames', names, texts.notKeptNames);
}
$('names-ok').addEventListener('click', giveNames);
$('names-cancel').addEventListener('click', () => closeDialog(namesDialog));
// Escape closes either dialog as its own button does, the focus given back.
for (const dialog of [message, namesDialog])
    dialog.addEventListener('cancel', event => {
        event.preventDefault();
        closeDialog(dialog);
    });
namesField.addEventListener('keydown', event => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    giveNames();
});
namesField.addEventListener('input', () => (refused.hidden = true));

// ---- Start -----------------------------------------------------------

showState(api.json('bitconv_state'));
describeBits();
if (!document.activeElement || document.activeElement === document.body) bits[7].focus();
document.documentElement.dataset.ready = 'true';
performance.mark('bitconv-ready'); // what bench/web_startup.mjs measures

// Offline, and installable: the service worker keeps this version whole.
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
