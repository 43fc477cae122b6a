// Screenshots of the page as its users see it: in Chromium and Firefox,
// light and dark, at a desktop's size with the byte menu open, and on a
// phone. Written to OUT_DIR, one PNG each; each is checked to hold the
// whole window (its controls all inside the page's view).
// Usage: node screenshots.mjs SITE_DIR OUT_DIR
import {mkdirSync} from 'node:fs';
import {join} from 'node:path';

import {launch} from './browser.mjs';
import {serve} from './serve.mjs';

const [siteDir, out] = process.argv.slice(2);
mkdirSync(out, {recursive: true});
const site = await serve(siteDir);
const shots = [];
try {
    for (const browserName of ['chromium', 'firefox']) {
        for (const dark of [false, true]) {
            const browser = await launch(browserName, {dark});
            try {
                for (const [name, options] of [['desktop', {viewport: {width: 640, height: 660}}],
                                               ['phone', {viewport: {width: 360, height: 400}, scale: 2}]]) {
                    if (name === 'phone' && browserName === 'firefox') continue; // a phone's browser is Chromium's
                    const page = await browser.newPage(options);
                    await page.goto(site.url);
                    await page.waitFor(() => document.documentElement.dataset.ready === 'true');
                    await page.click('#c7');
                    await page.click('#c0');
                    if (name === 'desktop') await page.click('#c3', 'right');
                    const whole = await page.evaluate(() => [...document.querySelectorAll('.window *')]
                        .every(e => e.getBoundingClientRect().right <= innerWidth));
                    if (!whole) throw new Error(`${browserName} ${name}: a control is beyond the page's right edge`);
                    const file = join(out, `web-${browserName}-${name}-${dark ? 'dark' : 'light'}.png`);
                    await page.screenshot(file);
                    shots.push(file);
                    await page.close();
                }
            } finally {
                await browser.close();
            }
        }
    }
} finally {
    await site.close();
}
console.log(`${shots.length} screenshots in ${out}`);
