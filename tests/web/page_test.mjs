// The web page in a real browser, as its users meet it: the window's
// behaviours by keyboard and mouse, the message box, the byte menu with its
// copy and paste, what the page keeps, its size on a phone, and axe's
// accessibility rules. Each case has a fresh profile of its own.
// Usage: node page_test.mjs chromium|firefox SITE_DIR [CASE...]
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';

import {launch} from './browser.mjs';
import {serve} from './serve.mjs';

const [browserName, siteDir, ...only] = process.argv.slice(2);
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const cases = [];
const test = (name, run, options = {}) => cases.push({name, run, options});

class Failure extends Error {}
const expect = (actual, expected, what) => {
    const a = JSON.stringify(actual), e = JSON.stringify(expected);
    if (a !== e) throw new Failure(`${what}: got ${a}, expected ${e}`);
};
const check = (ok, what) => {
    if (!ok) throw new Failure(what);
};

// ---- What the page shows ---------------------------------------------

const shown = page => page.evaluate(() => ({
    bits: [...document.querySelectorAll('.bit')].sort((a, b) => a.dataset.bit - b.dataset.bit).map(b => b.checked),
    decimal: document.getElementById('Edit1').value,
    hex: document.getElementById('Edit2').value,
}));
const fields = async page => {
    const s = await shown(page);
    return [s.decimal, s.hex];
};
const focused = page => page.evaluate(() => document.activeElement?.id ?? '');
// The announcements so far: each result is a line of the status region,
// which keeps only the last; the page's log of them is read from outside.
const heard = page => page.evaluate(() => window.heardLines ?? []);
async function open(page, url) {
    await page.goto(url);
    await page.waitFor(() => document.documentElement.dataset.ready === 'true', undefined, 'the page ready');
    // Every text the live region is given, as a screen reader hears it.
    await page.evaluate(() => {
        window.heardLines = [];
        new MutationObserver(() => {
            const text = document.getElementById('status').textContent;
            if (text) window.heardLines.push(text);
        }).observe(document.getElementById('status'), {childList: true, subtree: true, characterData: true});
    });
}
const dialogOpen = page => page.evaluate(() => document.getElementById('message').open);
const typeOver = async (page, field, text) => {
    await page.click(`#${field}`);
    await page.evaluate(id => document.getElementById(id).select(), field);
    await page.type(text);
};
// The byte menu as it shows: each item's text as drawn, " (off)" after an
// item that is off, "-" for a separator.
const menuItems = page => page.evaluate(() => {
    const menu = document.querySelector('.menu');
    if (!menu) return null;
    return [...menu.children].map(e => e.getAttribute('role') === 'separator' ? '-' :
        e.querySelector('span').textContent + (e.getAttribute('aria-disabled') === 'true' ? ' (off)' : ''));
});
async function chooseItem(page, text) {
    await page.waitFor(t => [...document.querySelectorAll('.menu [role^="menuitem"]')]
                           .some(e => e.querySelector('span').textContent === t), text, `the item ${text}`);
    await page.evaluate(t => [...document.querySelectorAll('.menu [role^="menuitem"]')]
                           .find(e => e.querySelector('span').textContent === t).click(), text);
}
const clipboard = page => page.evaluate(() => navigator.clipboard.readText());
const setClipboard = (page, text) => page.evaluate(t => navigator.clipboard.writeText(t), text);

// ---- The cases -------------------------------------------------------

test('opens clear, the focus on bit 7, every control at its stored place and size', async (page, url) => {
    await open(page, url);
    expect(await shown(page), {bits: Array(8).fill(false), decimal: '000', hex: '00'}, 'at the start');
    expect(await focused(page), 'c7', 'the focus');
    // Each control's place and size as a share of the window's, as stored.
    const places = await page.evaluate(() => {
        // Inside the window's 1 px edge.
        const window = document.querySelector('.window').getBoundingClientRect();
        const scale = (window.width - 2) / Number(getComputedStyle(document.querySelector('.window')).getPropertyValue('--width'));
        return Object.fromEntries(['c7', 'c0', 'GroupBox8', 'Button1', 'Button2', 'Edit1', 'Button4', 'Edit2', 'Button5']
            .map(id => {
                const r = document.getElementById(id).getBoundingClientRect();
                return [id, [r.left - window.left - 1, r.top - window.top - 1, r.width, r.height].map(v => Math.round(v / scale))];
            }));
    });
    expect(places, {
        c7: [12, 23, 17, 17], c0: [180, 23, 17, 17], GroupBox8: [176, 8, 25, 41], Button1: [8, 128, 75, 25],
        Button2: [216, 128, 75, 25], Edit1: [120, 56, 33, 24], Button4: [160, 56, 129, 25], Edit2: [128, 80, 25, 24],
        Button5: [160, 80, 129, 25],
    }, 'the places');
    // The names a screen reader announces, as the desktop window gives them.
    const names = await page.evaluate(() => [...document.querySelectorAll('.window input, .window button')]
        .map(e => e.getAttribute('aria-label') ?? e.textContent));
    expect(names, ['Bit 7', 'Bit 6', 'Bit 5', 'Bit 4', 'Bit 3', 'Bit 2', 'Bit 1', 'Bit 0', 'Wyczyść', 'Zakończ',
                   'Dziesiętnie', 'Przelicz z dziesiętnych', 'Heksadecymalnie', 'Przelicz z hex\'ów'],
           'the accessible names');
    expect(await page.evaluate(() => [document.getElementById('c7').title, document.getElementById('Edit1').title]),
           ['waga 128 (0x80)', 'Zaznaczone bity: 0000 0000, ze znakiem: 0'], 'what the bit and the field tell');
});

test('Tab and Shift+Tab go through the controls in their tab order', async (page, url) => {
    await open(page, url);
    const order = ['c7', 'c6', 'c5', 'c4', 'c3', 'c2', 'c1', 'c0', 'Button1', 'Button2', 'Edit1', 'Button4', 'Edit2', 'Button5'];
    const seen = [await focused(page)];
    for (let i = 1; i < order.length; ++i) {
        await page.press('Tab');
        seen.push(await focused(page));
    }
    expect(seen, order, 'Tab');
    for (let i = order.length - 2; i >= 0; --i) await page.press('Shift+Tab');
    expect(await focused(page), 'c7', 'Shift+Tab back');
    // The labels tie each row to its field.
    expect(await page.evaluate(() => [...document.querySelectorAll('.window label[for]')].map(l => `${l.id}>${l.htmlFor}`)),
           ['Label1>Edit1', 'Label2>Edit2', 'Label4>Edit2'], 'the labels');
});

test('a tick, by Space and by a click, sets both fields and is heard once', async (page, url) => {
    await open(page, url);
    await page.press('Tab');
    await page.press('Tab'); // bit 5
    await page.press('Space');
    expect(await fields(page), ['032', '20'], 'Space on bit 5');
    await page.click('#c0');
    expect(await fields(page), ['033', '21'], 'a click on bit 0');
    expect(await focused(page), 'c0', 'the click moved the focus');
    expect(await heard(page), ['Wartość 32, szesnastkowo 20', 'Wartość 33, szesnastkowo 21'], 'heard');
    // Enter on a box and Escape anywhere do nothing.
    await page.press('Enter');
    await page.press('Escape');
    expect(await fields(page), ['033', '21'], 'after Enter and Escape');
    expect(await shown(page).then(s => s.bits), [true, false, false, false, false, true, false, false], 'the bits');
});

test('decimal and hexadecimal conversions, the limits, and clear', async (page, url) => {
    await open(page, url);
    await typeOver(page, 'Edit1', '1234');
    expect((await fields(page))[0], '123', 'the decimal field takes 3 characters');
    await typeOver(page, 'Edit1', '300');
    await page.click('#Button4');
    expect(await fields(page), ['044', '2C'], '300 converted');
    await typeOver(page, 'Edit2', 'abc');
    expect((await fields(page))[1], 'ab', 'the hexadecimal field takes 2');
    await typeOver(page, 'Edit2', 'ff');
    await page.press('Tab');
    await page.press('Enter'); // on the focused button
    expect(await fields(page), ['255', 'FF'], 'ff converted by Enter on its button');
    expect(await shown(page).then(s => s.bits), Array(8).fill(true), 'every bit');
    await page.click('#Button1');
    expect(await fields(page), ['000', '00'], 'cleared');
    // Clear with no bit ticked changes nothing, typed text included.
    await typeOver(page, 'Edit1', '12');
    await page.click('#Button1');
    expect((await fields(page))[0], '12', 'clear keeps typed text');
    // Each press heard once, the value the bits hold: also a clear that
    // changed nothing.
    expect(await heard(page), ['Wartość 44, szesnastkowo 2C', 'Wartość 255, szesnastkowo FF', 'Wartość 0, szesnastkowo 00',
                               'Wartość 0, szesnastkowo 00'], 'heard');
});

test('a text that is no number: the message box, closed by Enter, Escape, Space and OK, the focus back', async (page, url) => {
    await open(page, url);
    for (const close of ['Enter', 'Escape', 'Space', 'click']) {
        await typeOver(page, 'Edit1', 'abc');
        await page.click('#Button4');
        check(await dialogOpen(page), `the box opened (${close})`);
        // The text comes once the box shows, for a screen reader to say.
        await page.waitFor(() => document.getElementById('message-text').textContent !== '', undefined, 'its text');
        expect(await page.evaluate(() => [document.getElementById('message-title').textContent,
                                          document.getElementById('message-text').textContent]),
               ['bitconv', 'Błąd formatu liczby!'], 'its caption and text');
        expect(await focused(page), 'message-ok', 'the focus in the box');
        if (close === 'click') await page.click('#message-ok');
        else await page.press(close);
        check(!(await dialogOpen(page)), `closed by ${close}`);
        expect(await focused(page), 'Button4', `the focus back after ${close}`);
        expect(await fields(page), ['abc', '00'], 'nothing changed');
    }
    await typeOver(page, 'Edit2', 'g');
    await page.click('#Button5');
    check(await dialogOpen(page), 'the box for g');
    // The window takes no input while the box is open.
    await page.click('#c0', 'left');
    expect((await shown(page)).bits[0], false, 'no tick under the box');
    await page.press('Enter');
    expect(await heard(page), [], 'a refusal is heard only as its box');
});

test('the keys along the bits, the undo keys, and typing straight into a field', async (page, url) => {
    await open(page, url);
    await page.press('ArrowRight');
    expect(await focused(page), 'c6', 'Right towards bit 0');
    await page.press('End');
    expect(await focused(page), 'c0', 'End');
    await page.press('ArrowRight');
    expect(await focused(page), 'c0', 'Right stops at bit 0');
    await page.press('Home');
    expect(await focused(page), 'c7', 'Home');
    await page.press('ArrowLeft');
    expect(await focused(page), 'c7', 'Left stops at bit 7');
    await page.press('Space');
    expect(await fields(page), ['128', '80'], 'bit 7 ticked');
    await page.press('Control+z');
    expect(await fields(page), ['000', '00'], 'Ctrl+Z undoes it');
    await page.press('Control+Shift+Z');
    expect(await fields(page), ['128', '80'], 'Ctrl+Shift+Z redoes it');
    await page.press('Control+z');
    await page.press('Control+y');
    expect(await fields(page), ['128', '80'], 'Ctrl+Y redoes it');
    await page.type('200');
    expect(await focused(page), 'Edit1', 'a digit on a box goes to the decimal field');
    expect((await fields(page))[0], '200', 'and replaces its text');
    await page.press('Tab');
    await page.type('b9');
    expect(await focused(page), 'Edit2', 'a letter on a button goes to the hexadecimal field');
    expect((await fields(page))[1], 'b9', 'typed there');
    await page.press('Tab');
    await page.press('Space');
    expect(await fields(page), ['185', 'B9'], 'converted');
});

test('the byte menu: every item the desktop has, by Shift+F10, the Menu key and a right click', async (page, url) => {
    await open(page, url);
    await typeOver(page, 'Edit1', '177');
    await page.click('#Button4');
    await page.click('#c0');
    await page.click('#c0'); // 176, back to 177: a step to undo, and a recent value
    await page.click('#c5');
    await page.press('Shift+F10');
    const items = await menuItems(page);
    expect(items, ['Cofnij', 'Przywróć (off)', '-', 'Kopiuj 145', 'Kopiuj 0x91', 'Kopiuj 0b10010001',
                   'Kopiuj ze znakiem -111', 'Kopiuj znak (brak w ASCII) (off)', 'Kopiuj BCD 91', 'Kopiuj wszystko', '-',
                   'Odwróć bity', 'Przesuń w lewo', 'Przesuń w prawo', 'Obróć w lewo', 'Obróć w prawo', 'Zamień półbajty',
                   'Odwróć kolejność bitów', '-', 'Wklej liczbę', 'Ostatnie wartości', '-', 'Znaki według tablicy',
                   'Nazwy bitów…', 'Zawsze na wierzchu (niedostępne) (off)'], 'the items');
    expect(await focused(page), '', 'the focus in the menu');
    check(await page.evaluate(() => document.activeElement.closest('.menu') !== null), 'the focus on its first item');
    // "Zawsze na wierzchu" is off and says why, and the keys reach it.
    const onTop = await page.evaluate(() => [...document.querySelectorAll('.menu [role^="menuitem"]')].at(-1).title);
    expect(onTop, 'Przeglądarka nie pozwala stronie trzymać okna na wierzchu', 'why it is off');
    await page.press('End');
    check(await page.evaluate(() => document.activeElement.textContent.startsWith('Zawsze na wierzchu')), 'End reaches it');
    await page.press('Enter');
    check((await menuItems(page)) !== null, 'Enter on an item that is off does nothing');
    await page.press('Escape');
    expect(await menuItems(page), null, 'Escape closes it');
    expect(await focused(page), 'c5', 'the focus back on the box');
    // The Menu key (where the driver can send it), and a right click on a
    // group box.
    const menuOpen = () => document.querySelector('.menu') !== null;
    if (page.hasMenuKey) {
        await page.press('ContextMenu');
        await page.waitFor(menuOpen, undefined, 'the Menu key to open it');
        await page.press('Escape');
    }
    await page.click('#GroupBox3', 'right');
    await page.waitFor(menuOpen, undefined, 'a right click on a group box to open it');
    // Its accelerators: "d" chooses "Odwróć kolejność bitów".
    await page.press('d');
    expect(await fields(page), ['137', '89'], 'the bits reversed by the item\'s letter');
    // The recent values: 145 first.
    await page.press('Shift+F10');
    await page.press('t');
    await page.waitFor(() => document.querySelectorAll('.menu').length === 2, undefined, 'the recent values');
    expect(await page.evaluate(() => [...document.querySelectorAll('.menu')[1].children].map(e => e.textContent)),
           ['145 (0x91)', '177 (0xB1)', '176 (0xB0)', '0 (0x00)'], 'the recent values');
    await page.press('ArrowDown');
    await page.press('Enter');
    expect(await fields(page), ['177', 'B1'], 'a recent value chosen');
});

test('the menu copies to the clipboard and pastes from it', async (page, url) => {
    await open(page, url);
    await typeOver(page, 'Edit1', '177');
    await page.click('#Button4');
    await page.click('#c0', 'right');
    await chooseItem(page, 'Kopiuj 0xB1');
    await page.waitFor(() => navigator.clipboard.readText().then(t => t === '0xB1'), undefined, 'the copy');
    await page.click('#c0', 'right');
    await chooseItem(page, 'Kopiuj wszystko');
    await page.waitFor(() => navigator.clipboard.readText().then(t => t === '177 0xB1 0b10110001 -79'), undefined,
                       'every form');
    await setClipboard(page, ' 0x3C\n');
    await page.click('#c0', 'right');
    await chooseItem(page, 'Wklej liczbę');
    await page.waitFor(() => document.getElementById('Edit1').value === '060', undefined, 'the paste');
    expect(await fields(page), ['060', '3C'], 'pasted');
    await setClipboard(page, '300');
    await page.click('#c0', 'right');
    await chooseItem(page, 'Wklej liczbę');
    await page.waitFor(() => document.getElementById('message').open, undefined, 'the box for 300');
    await page.press('Enter');
    expect(await fields(page), ['060', '3C'], 'a refused paste changes nothing');
    expect(await clipboard(page), '300', 'the clipboard as it was');
});

test('a paste into a field: its first line without control characters, or refused whole and why', async (page, url) => {
    await open(page, url);
    await page.click('#Edit1');
    await page.evaluate(() => document.getElementById('Edit1').select());
    await setClipboard(page, '2\t5\t5\n');
    await page.press('Control+v');
    expect((await fields(page))[0], '255', 'tabs dropped before the limit counts');
    await page.evaluate(() => document.getElementById('Edit1').select());
    await setClipboard(page, '1234');
    await page.press('Control+v');
    expect((await fields(page))[0], '255', 'too long: refused, not cut');
    await page.waitFor(() => !document.getElementById('balloon').hidden, undefined, 'the balloon');
    expect(await page.evaluate(() => document.getElementById('balloon').textContent), 'Za długie: najwyżej 3 znaki',
           'why');
    expect(await heard(page), ['Za długie: najwyżej 3 znaki'], 'heard once');
    await page.press('Control+z');
    expect((await fields(page))[0], '000', 'the field\'s own undo takes the paste back');
});

test('the character table and the bits\' names are kept for the next visit', async (page, url) => {
    await open(page, url);
    await typeOver(page, 'Edit1', '185');
    await page.click('#Button4');
    await page.click('#c7', 'right');
    await page.press('g');
    await page.waitFor(() => document.querySelectorAll('.menu').length === 2, undefined, 'the tables');
    await page.press('w'); // Windows-1250
    await page.click('#c7', 'right');
    check((await menuItems(page)).includes("Kopiuj znak 'ą'"), 'the character in Windows-1250');
    await page.press('y'); // Nazwy bitów…
    await page.waitFor(() => document.getElementById('names').open, undefined, 'the names dialog');
    expect(await page.evaluate(() => document.getElementById('names-field').value), '', 'no names yet');
    await page.type('7=EN 7=X');
    await page.press('Enter');
    check(await page.evaluate(() => document.getElementById('names').open), 'refused names leave it open');
    const why = await page.evaluate(() => document.getElementById('names-refused').textContent);
    check(why.length > 0 && !(await page.evaluate(() => document.getElementById('names-refused').hidden)), 'it says why');
    expect(await page.evaluate(() => document.getElementById('names-field').value), '7=EN 7=X', 'the text kept');
    await page.evaluate(() => document.getElementById('names-field').select());
    await page.type('7=EN 6..4=MODE 0=IRQ');
    await page.click('#names-ok');
    check(!(await page.evaluate(() => document.getElementById('names').open)), 'good names close it');
    expect(await page.evaluate(() => document.getElementById('c7').title), 'EN, waga 128 (0x80)', 'bit 7 says its name');
    await open(page, url); // the next visit
    expect(await page.evaluate(() => document.getElementById('c7').title), 'EN, waga 128 (0x80)', 'the names kept');
    await page.press('Shift+F10');
    const items = await menuItems(page);
    check(items.includes('Kopiuj jako C') && items.includes('MODE = 0'), 'the names in the menu');
    await page.press('y');
    await page.waitFor(() => document.getElementById('names').open, undefined, 'the dialog again');
    expect(await page.evaluate(() => document.getElementById('names-field').value), '7=EN 6..4=MODE 0=IRQ',
           'it opens with the names kept');
    await page.press('Escape');
    await page.press('Shift+F10');
    await page.press('g');
    await page.waitFor(() => document.querySelectorAll('.menu').length === 2, undefined, 'the tables');
    expect(await page.evaluate(() => document.querySelector('.menu:last-child [aria-checked="true"]').textContent),
           'Windows-1250 (Windows, Europa Środkowa)', 'the table kept');
});

// A browser lets a page close only a window that a script opened (Firefox
// counts the driver's tabs among those): there it closes, else it says so.
test('"Zakończ" closes the window where the browser allows it, and else says plainly that it stays', async (page, url) => {
    await open(page, url);
    const closed = page.closed();
    await page.click('#Button2');
    const outcome = await Promise.race([
        closed.then(() => 'closed'),
        page.waitFor(() => document.getElementById('message').open, undefined, 'the box').then(() => 'told'),
    ]);
    if (outcome === 'closed') return;
    await page.waitFor(() => document.getElementById('message-text').textContent !== '', undefined, 'its text');
    expect(await page.evaluate(() => document.getElementById('message-text').textContent),
           'Przeglądarka nie pozwala stronie zamknąć swojej karty. Zamknij kartę, aby zakończyć.', 'what it says');
});

test('a long press on a touch screen opens the byte menu', async (page, url) => {
    await open(page, url);
    await page.evaluate(() => {
        const box = document.getElementById('c3');
        const r = box.getBoundingClientRect();
        box.dispatchEvent(new PointerEvent('pointerdown', {pointerType: 'touch', bubbles: true,
                                                           clientX: r.left + 2, clientY: r.top + 2}));
    });
    await page.waitFor(() => document.querySelector('.menu') !== null, undefined, 'the menu after a long press');
}, {touch: true});

test('on a phone: the whole window at a readable size, no text cut off', async (page, url) => {
    await open(page, url);
    const fit = await page.evaluate(() => {
        const window = document.querySelector('.window').getBoundingClientRect();
        const cut = [...document.querySelectorAll('.window button, .window label')]
            .filter(e => e.scrollWidth > e.clientWidth + 1).map(e => e.id);
        const smallest = Math.min(...[...document.querySelectorAll('.window button, .window label')]
            .map(e => parseFloat(getComputedStyle(e).fontSize)));
        return {right: window.right <= innerWidth, bottom: window.bottom <= innerHeight, cut, readable: smallest >= 12};
    });
    expect(fit, {right: true, bottom: true, cut: [], readable: true}, 'on a 360 px wide screen');
    // The byte menu within the screen too, the rest of it scrolled to.
    await page.click('#c7', 'right');
    const menu = await page.evaluate(() => {
        const element = document.querySelector('.menu');
        const r = element.getBoundingClientRect();
        return {inside: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight,
                scrolls: element.scrollHeight <= element.clientHeight || getComputedStyle(element).overflowY === 'auto'};
    });
    expect(menu, {inside: true, scrolls: true}, 'the menu on the screen');
}, {viewport: {width: 360, height: 400}, scale: 2});

test('no text cut off at the window\'s own size', async (page, url) => {
    await open(page, url);
    const cut = await page.evaluate(() => [...document.querySelectorAll('.window button, .window label, .window input[type=text]')]
        .filter(e => e.scrollWidth > e.clientWidth + 1).map(e => e.id));
    expect(cut, [], 'controls whose text is cut');
}, {viewport: {width: 320, height: 300}});

test('axe finds no violation: at the start, with the message box and with the menu open', async (page, url) => {
    await open(page, url);
    await page.evaluate(axeSource);
    const violations = () => page.evaluate(async () => (await window.axe.run(document)).violations
        .map(v => `${v.id}: ${v.nodes.map(n => n.target.join(' ')).join(', ')}`));
    expect(await violations(), [], 'at the start');
    await typeOver(page, 'Edit1', 'x');
    await page.click('#Button4');
    expect(await violations(), [], 'with the message box');
    await page.press('Enter');
    await page.click('#c0', 'right');
    expect(await violations(), [], 'with the menu');
    await page.press('t'); // a submenu too
    await page.press('Escape');
    await page.press('Escape');
    await page.press('Shift+F10');
    await page.press('y');
    await page.waitFor(() => document.getElementById('names').open, undefined, 'the names dialog');
    expect(await violations(), [], 'with the names dialog');
});

test('dark when the system prefers dark', async (page, url) => {
    await open(page, url);
    const luminance = await page.evaluate(() => {
        const rgb = getComputedStyle(document.querySelector('.window')).backgroundColor.match(/\d+/g).map(Number);
        return rgb[0] * 0.2126 + rgb[1] * 0.7152 + rgb[2] * 0.0722;
    });
    check(luminance < 128, `the window is dark (luminance ${luminance})`);
}, {dark: true});

// ---- Running them ----------------------------------------------------

const site = await serve(siteDir);
let failed = 0;
const chosen = cases.filter(c => !only.length || only.some(o => c.name.includes(o)));
const browsers = {};
try {
    for (const c of chosen) {
        const dark = Boolean(c.options.dark);
        browsers[dark] ??= await launch(browserName, {dark});
        const page = await browsers[dark].newPage(c.options);
        try {
            await c.run(page, site.url);
            console.log(`ok: ${c.name}`);
        } catch (error) {
            ++failed;
            console.log(`FAIL: ${c.name}\n      ${error instanceof Failure ? error.message : error.stack}`);
        } finally {
            await page.close();
        }
    }
} finally {
    for (const b of Object.values(browsers)) await b.close();
    await site.close();
}
console.log(`${chosen.length - failed} passed, ${failed} failed (${browserName})`);
process.exit(failed ? 1 : 0);
