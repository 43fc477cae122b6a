// How soon the web page shows its controls, against a static HTML page of
// the same controls (the page itself without its scripts), in the same
// browser run: cold loads, each in a fresh profile with nothing cached,
// the two pages in turn. Reports the median time from navigation to the
// first paint of the controls, and to the page being ready (its module
// loaded, every control answering), on loopback and on a slow phone-like
// link (Chromium's network emulation); and the bytes of the whole first
// load, gzipped as served, with the service worker's own fetches.
// Usage: node bench/web_startup.mjs SITE_DIR [LOADS] [--max-ratio R] [--max-bytes B]
import {mkdtempSync, readFileSync, rmSync, writeFileSync, cpSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {launch} from '../tests/web/browser.mjs';
import {serve} from '../tests/web/serve.mjs';

const args = process.argv.slice(2);
const option = name => {
    const at = args.indexOf(name);
    return at < 0 ? null : Number(args.splice(at, 2)[1]);
};
const maxRatio = option('--max-ratio');
const maxBytes = option('--max-bytes');
const [siteDir, loadsArg] = args;
const loads = Math.max(10, Number(loadsArg ?? 10));

// The static page: the same controls, the same style, no script.
const site = mkdtempSync(join(tmpdir(), 'bitconv-bench-'));
cpSync(siteDir, site, {recursive: true});
writeFileSync(join(site, 'static.html'), readFileSync(join(site, 'index.html'), 'utf8')
    .replace(/<script type="module"[^>]*><\/script>\n?/, ''));

const median = values => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
};

// One cold load: the first paint of the page's controls (its first
// contentful paint: the controls are the page's content), and the moment
// the page is ready, where it has a module to wait for.
async function coldLoad(browser, url, link) {
    const page = await browser.newPage();
    try {
        if (link) {
            const cdp = await browser.cdp(page);
            await cdp.send('Network.enable');
            await cdp.send('Network.emulateNetworkConditions', link);
        }
        await page.goto(url);
        await page.waitFor(() => performance.getEntriesByName('first-contentful-paint').length > 0 &&
                                 (!document.querySelector('script') || document.documentElement.dataset.ready),
                           undefined, 'the paint');
        return await page.evaluate(() => ({
            painted: performance.getEntriesByName('first-contentful-paint')[0].startTime,
            ready: performance.getEntriesByName('bitconv-ready')[0]?.startTime ?? null,
        }));
    } finally {
        await page.close();
    }
}

async function measure(browserName, link, label) {
    const browser = await launch(browserName);
    const server = await serve(site);
    const times = {app: [], static: [], ready: []};
    try {
        for (let i = 0; i < loads; ++i) {
            const app = await coldLoad(browser, server.url, link);
            const bare = await coldLoad(browser, `${server.url}static.html`, link);
            times.app.push(app.painted);
            times.ready.push(app.ready);
            times.static.push(bare.painted);
        }
    } finally {
        await server.close();
        await browser.close();
    }
    const ratio = median(times.app) / median(times.static);
    console.log(`${browserName}, ${label}: controls painted in ${median(times.app).toFixed(1)} ms against the static ` +
                `page's ${median(times.static).toFixed(1)} ms: ${ratio.toFixed(3)}x; ready in ` +
                `${median(times.ready).toFixed(1)} ms (medians of ${loads} cold loads each)`);
    return ratio;
}

// Every byte the first visit brings, gzipped as served: the page, its
// files, the worker, and what the worker stores.
async function firstLoad() {
    const browser = await launch('chromium', {persistent: true});
    const fetched = [];
    const server = await serve(site, {log: (path, bytes) => fetched.push([path, bytes])});
    try {
        const page = await browser.newPage();
        await page.goto(server.url);
        await page.waitFor(async () => (await navigator.serviceWorker.ready).active?.state === 'activated', undefined,
                           'the worker');
        await page.close();
    } finally {
        await server.close();
        await browser.close();
    }
    const total = fetched.reduce((sum, [, bytes]) => sum + bytes, 0);
    const byFile = new Map();
    for (const [path, bytes] of fetched) byFile.set(path, (byFile.get(path) ?? 0) + bytes);
    console.log(`the first load: ${total} bytes gzipped (${(total / 1024).toFixed(1)} KiB) in ${fetched.length} ` +
                `requests: ${[...byFile].map(([path, bytes]) => `${path} ${bytes}`).join(', ')}`);
    return total;
}

let failed = false;
try {
    const ratios = [];
    for (const browserName of ['chromium', 'firefox']) ratios.push(await measure(browserName, null, 'loopback'));
    // A slow phone's link: 150 ms each way, 1.6 Mbit/s down, 750 kbit/s up.
    await measure('chromium', {offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750},
                  'a slow phone-like link');
    const bytes = await firstLoad();
    if (maxRatio !== null && Math.max(...ratios) > maxRatio) {
        console.log(`FAIL: above ${maxRatio}x the static page`);
        failed = true;
    }
    if (maxBytes !== null && bytes > maxBytes) {
        console.log(`FAIL: the first load above ${maxBytes} bytes`);
        failed = true;
    }
} finally {
    rmSync(site, {recursive: true, force: true});
}
process.exit(failed ? 1 : 0);
