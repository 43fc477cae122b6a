// The page as an app: Chromium can install it, it works with the server
// gone, and a new version takes over only once no page of the old one is
// open, never mixing the files of the two.
// Usage: node offline_test.mjs chromium|firefox SITE_DIR
import {createHash} from 'node:crypto';
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {launch} from './browser.mjs';
import {serve} from './serve.mjs';

const [browserName, siteDir] = process.argv.slice(2);
const site = mkdtempSync(join(tmpdir(), 'bitconv-site-'));
cpSync(siteDir, site, {recursive: true});
let failed = 0;
const step = async (what, run) => {
    try {
        await run();
        console.log(`ok: ${what}`);
    } catch (error) {
        ++failed;
        console.log(`FAIL: ${what}\n      ${error.message}`);
        throw error;
    }
};
const expect = (actual, expected, what) => {
    if (JSON.stringify(actual) !== JSON.stringify(expected))
        throw new Error(`${what}: got ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
};
const ready = page => page.waitFor(() => document.documentElement.dataset.ready === 'true', undefined, 'the page');
const controlled = page => page.waitFor(async () => {
    await navigator.serviceWorker.ready;
    return navigator.serviceWorker.controller !== null;
}, undefined, 'the service worker in control');

// A new version of the site: its page and its script marked, and a worker
// of its own that knows them.
function newVersion() {
    const page = readFileSync(join(site, 'index.html'), 'utf8').replace('<h1 id="caption">', '<h1 id="caption" data-version="2">');
    const script = `${readFileSync(join(site, 'app.js'), 'utf8')}\ndocument.documentElement.dataset.script = '2';\n`;
    const hash = text => createHash('sha256').update(text).digest('hex').slice(0, 16);
    const worker = readFileSync(join(site, 'sw.js'), 'utf8')
        .replace(/"index\.html":"[0-9a-f]+"/, `"index.html":"${hash(page)}"`)
        .replace(/"app\.js":"[0-9a-f]+"/, `"app.js":"${hash(script)}"`).replace(/bitconv-[0-9a-f]+/, 'bitconv-second');
    writeFileSync(join(site, 'index.html'), page);
    writeFileSync(join(site, 'app.js'), script);
    writeFileSync(join(site, 'sw.js'), worker);
}
// The version of the page and of its script: one and the same, or mixed.
async function version(page) {
    const [html, script] = await page.evaluate(() => [document.getElementById('caption').dataset.version ?? '1',
                                                      document.documentElement.dataset.script ?? '1']);
    if (html !== script) throw new Error(`a page of version ${html} with the script of version ${script}`);
    return html;
}

const browser = await launch(browserName, {persistent: true});
let server = await serve(site);
const port = Number(new URL(server.url).port);
try {
    const page = await browser.newPage();
    await page.goto(server.url);
    await ready(page);
    await step('the service worker keeps the page', () => controlled(page));
    if (browserName === 'chromium') {
        await step('Chromium finds no reason it cannot install the page', async () => {
            const cdp = await browser.cdp(page);
            const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
            expect(installabilityErrors.map(e => e.errorId), [], 'installability errors');
            const {url, errors} = await cdp.send('Page.getAppManifest');
            expect([new URL(url).pathname, errors], ['/manifest.webmanifest', []], 'the manifest');
        });
    }
    await server.close();
    await step('with the server gone, a reload works whole', async () => {
        await page.reload();
        await ready(page);
        await page.click('#c0');
        expect(await page.evaluate(() => document.getElementById('Edit1').value), '001', 'a tick offline');
    });

    newVersion();
    server = await serve(site, {port});
    await step('a new version on the server: the open page stays the old one, whole', async () => {
        await page.reload();
        await ready(page);
        expect(await version(page), '1', 'the page after a reload');
        // The new worker has stored its files, and waits.
        await page.waitFor(async () => (await navigator.serviceWorker.getRegistration())?.waiting !== null, undefined,
                           'the new worker installed');
        await page.reload();
        await ready(page);
        expect(await version(page), '1', 'a reload while the old page is open');
        const caches = await page.evaluate(async () => (await window.caches.keys()).sort());
        expect(caches.length, 2, 'each version in a cache of its own');
    });
    await page.close();
    // The new worker takes over once the browser has let the last page of
    // the old one go; a page opened before that is still the old one,
    // whole, and is closed in turn.
    await step('once no page of the old version is open, the new one is shown, whole', async () => {
        for (let tries = 1; ; ++tries) {
            const next = await browser.newPage();
            await next.goto(server.url);
            await ready(next);
            const shown = await version(next);
            if (shown === '2') {
                expect(await next.evaluate(async () => (await window.caches.keys()).filter(k => k.startsWith('bitconv-'))),
                       ['bitconv-second'], 'the old version\'s cache gone');
                await next.close();
                break;
            }
            await next.close();
            if (tries === 20) throw new Error('the new version never took over');
            await new Promise(resolve => setTimeout(resolve, 250));
        }
    });
} catch {
    // told by its step
} finally {
    await browser.close();
    await server.close();
    rmSync(site, {recursive: true, force: true});
}
console.log(failed ? `FAIL (${browserName})` : `all passed (${browserName})`);
process.exit(failed ? 1 : 0);
