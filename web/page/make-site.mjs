// Makes the site: the page with its controls made from the stored layout,
// its style within it, the script, manifest and icons beside the form's
// module, and the service worker that keeps this version whole.
// Usage: node make-site.mjs LAYOUT.json PAGE_DIR ICONS_DIR SITE_DIR DESCRIPTION
import {createHash} from 'node:crypto';
import {copyFileSync, mkdirSync, readFileSync, readdirSync, statSync, writeFileSync} from 'node:fs';
import {join, relative} from 'node:path';

import {controlsMarkup, escape} from './controls.mjs';

const [layoutFile, page, icons, site, description] = process.argv.slice(2);
const {layout, state, bitTexts} = JSON.parse(readFileSync(layoutFile, 'utf8'));
const read = name => readFileSync(join(page, name), 'utf8');
const fill = (text, values) => text.replace(/@([A-Z_]+)@/g, (all, key) => key in values ? values[key] : all);

// The style and the scripts as the browser reads them: without the
// comments and indentation, which are for their readers here.
const css = text => text.replace(/\/\*[\s\S]*?\*\//g, '').replace(/^\s+/gm, '').replace(/\n+/g, '\n').trim();
const js = text => text.split('\n').map(line => line.trim()).filter(line => line && !line.startsWith('//')).join('\n');

// The texts the script shows, beside those the markup holds.
const {ok, cancel, namesTitle, namesPrompt, ...scriptTexts} = layout.texts;
const values = {
    CAPTION: escape(layout.caption),
    TITLE: escape(layout.title),
    DESCRIPTION: escape(description),
    OK: escape(ok),
    CANCEL: escape(cancel),
    NAMES_TITLE: escape(namesTitle),
    NAMES_PROMPT: escape(namesPrompt),
    TEXTS: escape(JSON.stringify(scriptTexts)),
    STYLE: css(read('style.css')),
    CONTROLS: controlsMarkup(layout, state, bitTexts),
};
mkdirSync(join(site, 'icons'), {recursive: true});
// The page without its comments, which are for its readers here.
writeFileSync(join(site, 'index.html'), fill(read('index.html'), values).replace(/<!--[\s\S]*?-->\n?/g, ''));
writeFileSync(join(site, 'manifest.webmanifest'), fill(read('manifest.webmanifest'), values));
writeFileSync(join(site, 'app.js'), js(read('app.js')));
for (const icon of ['bitconv-32.png', 'bitconv-192.png', 'bitconv-512.png', 'bitconv-maskable-512.png'])
    copyFileSync(join(icons, icon), join(site, 'icons', icon));

// Every file the page uses, with the start of its hash (enough to tell two
// versions apart); the version is the hash of them all. The icons a
// launcher takes when the app is installed are no part of the page.
const launcherIcons = ['icons/bitconv-192.png', 'icons/bitconv-512.png', 'icons/bitconv-maskable-512.png'];
const files = {};
const walk = dir => {
    for (const name of readdirSync(dir).sort()) {
        const path = join(dir, name);
        const file = relative(site, path);
        if (statSync(path).isDirectory()) walk(path);
        else if (name !== 'sw.js' && !launcherIcons.includes(file))
            files[file] = createHash('sha256').update(readFileSync(path)).digest('hex').slice(0, 16);
    }
};
walk(site);
const version = createHash('sha256').update(JSON.stringify(files)).digest('hex').slice(0, 16);
writeFileSync(join(site, 'sw.js'), js(fill(read('sw.js'), {VERSION: version, FILES: JSON.stringify(files)})));
console.log(`site: ${Object.keys(files).length + 1} files, version ${version}`);
