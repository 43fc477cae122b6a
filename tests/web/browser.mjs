// Debian's Chromium and Firefox ESR, driven the same way: Chromium by
// playwright-core, Firefox by puppeteer-core over WebDriver BiDi (Playwright
// cannot drive a stock Firefox). Neither downloads a browser: each is found
// on PATH, or where BITCONV_CHROMIUM / BITCONV_FIREFOX say.
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {chromium} from 'playwright-core';
import puppeteer from 'puppeteer-core';

function find(setting, ...names) {
    if (process.env[setting]) return process.env[setting];
    for (const name of names) {
        try {
            return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
        } catch {
            // the next name
        }
    }
    throw new Error(`no ${names.join(' or ')} on PATH (or set ${setting})`);
}

// What a page in either browser can be asked to do.
class Page {
    constructor(page, keys) {
        this.page = page;
        this.keys = keys;
    }
    goto(url) { return this.page.goto(url); }
    reload() { return this.page.reload(); }
    evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }
    screenshot(path) { return this.page.screenshot({path}); }
    // A key as a user presses it, with its modifiers: "Shift+Tab", "Control+z".
    press(combo) { return this.keys.press(combo); }
    type(text) { return this.keys.type(text); }
    // A click at the middle of the element, as a mouse gives it.
    async click(selector, button = 'left') {
        const at = await this.centre(selector);
        await this.page.mouse.click(at.x, at.y, {button});
    }
    centre(selector) {
        return this.evaluate(s => {
            const r = document.querySelector(s).getBoundingClientRect();
            return {x: r.left + r.width / 2, y: r.top + r.height / 2};
        }, selector);
    }
    // Waits until `fn` (run in the page) is true, for up to 10 s.
    async waitFor(fn, arg, what = String(fn)) {
        const end = Date.now() + 10000;
        for (;;) {
            if (await this.page.evaluate(fn, arg)) return;
            if (Date.now() > end) throw new Error(`waited 10 s for ${what}`);
            await new Promise(resolve => setTimeout(resolve, 20));
        }
    }
    close() { return this.page.close(); }
    // Settles once the page has been closed.
    closed() { return new Promise(resolve => this.page.once('close', resolve)); }
}

// The browser `name` ("chromium" or "firefox"), headless unless told
// otherwise; newPage({viewport, touch, scale}) opens a page of a fresh
// profile's, with the clipboard open to it. With `persistent`, the pages
// share one profile on disk, as an installed app's do (Chromium installs
// nothing from a profile that leaves nothing behind), and what one page
// stores outlives it.
export async function launch(name, {headless = true, dark = false, persistent = false} = {}) {
    if (name === 'chromium') {
        const options = {
            executablePath: find('BITCONV_CHROMIUM', 'chromium', 'chromium-browser'),
            headless,
            args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
                   '--no-first-run', '--disable-quic', '--force-renderer-accessibility'],
        };
        if (persistent) {
            const profile = mkdtempSync(join(tmpdir(), 'bitconv-chromium-'));
            const context = await chromium.launchPersistentContext(profile, {
                ...options, colorScheme: dark ? 'dark' : 'light', permissions: ['clipboard-read', 'clipboard-write'],
            });
            return {
                name,
                async newPage() {
                    const page = new Page(await context.newPage(), null);
                    page.keys = {press: combo => page.page.keyboard.press(combo), type: text => page.page.keyboard.type(text)};
                    page.hasMenuKey = true;
                    return page;
                },
                cdp: page => context.newCDPSession(page.page),
                close: async () => {
                    await context.close();
                    rmSync(profile, {recursive: true, force: true});
                },
            };
        }
        const browser = await chromium.launch(options);
        return {
            name,
            async newPage({viewport = {width: 800, height: 500}, touch = false, scale = 1} = {}) {
                const context = await browser.newContext({
                    viewport, hasTouch: touch, deviceScaleFactor: scale, colorScheme: dark ? 'dark' : 'light',
                    permissions: ['clipboard-read', 'clipboard-write'],
                });
                const page = await context.newPage();
                const wrapped = new Page(page, {
                    press: combo => page.keyboard.press(combo),
                    type: text => page.keyboard.type(text),
                });
                wrapped.context = context;
                wrapped.close = () => context.close();
                wrapped.hasMenuKey = true;
                return wrapped;
            },
            cdp: page => page.context.newCDPSession(page.page),
            close: () => browser.close(),
        };
    }
    const profile = mkdtempSync(join(tmpdir(), 'bitconv-firefox-'));
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: find('BITCONV_FIREFOX', 'firefox-esr', 'firefox'),
        protocol: 'webDriverBiDi',
        headless,
        userDataDir: profile,
        extraPrefsFirefox: {
            // The clipboard read without Firefox's own prompt, as for a test.
            'dom.events.asyncClipboard.readText': true,
            'dom.events.testing.asyncClipboard': true,
            'ui.systemUsesDarkTheme': dark ? 1 : 0,
            'layout.css.prefers-color-scheme.content-override': dark ? 0 : 1,
            'browser.shell.checkDefaultBrowser': false,
        },
    });
    return {
        name,
        async newPage({viewport = {width: 800, height: 500}, touch = false, scale = 1} = {}) {
            // A context of its own is a profile of its own, gone as it closes.
            const context = persistent ? browser.defaultBrowserContext() : await browser.createBrowserContext();
            const page = await context.newPage();
            await page.setViewport({...viewport, deviceScaleFactor: scale, hasTouch: touch});
            const modifiers = new Set(['Shift', 'Control', 'Alt', 'Meta']);
            const wrapped = new Page(page, {
                async press(combo) {
                    const keys = combo === '+' ? ['+'] : combo.split('+');
                    const held = keys.filter(k => modifiers.has(k));
                    const key = keys.filter(k => !modifiers.has(k)).join('+') || keys.at(-1);
                    for (const k of held) await page.keyboard.down(k);
                    // WebDriver BiDi knows Space as the character it types.
                    await page.keyboard.press(key === 'Space' ? ' ' : key);
                    for (const k of held.reverse()) await page.keyboard.up(k);
                },
                type: text => page.keyboard.type(text),
            });
            wrapped.close = persistent ? () => page.close() : () => context.close();
            // WebDriver has no Menu key to send.
            wrapped.hasMenuKey = false;
            return wrapped;
        },
        close: async () => {
            await browser.close();
            rmSync(profile, {recursive: true, force: true});
        },
    };
}
