// Keeps one version of the page whole for use offline: every file of the
// version this worker was made with (FILES below, each with the start of
// its SHA-256), checked against its hash as it is stored, and served only
// from that version's own cache. A new version's worker stores its own files beside
// them and takes over once no page of the old one is open, so that no page
// ever mixes the files of two versions.
const VERSION = 'bitconv-@VERSION@';
const FILES = @FILES@;

async function hash(buffer) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
    return [...digest].map(b => b.toString(16).padStart(2, '0')).join('').slice(0, 16);
}

// A file of this version: from the browser's cache where it holds this
// version's (the page has just loaded it), else from the server. The page
// is asked for by the folder's address, as a visit opens it.
async function fetchOfThisVersion(file) {
    for (const mode of ['force-cache', 'reload']) {
        const response = await fetch(new Request(file === 'index.html' ? './' : file, {cache: mode}));
        const body = await response.arrayBuffer();
        if (response.ok && await hash(body) === FILES[file]) return new Response(body, {headers: response.headers});
    }
    // A file of another version (the server updated meanwhile): this worker
    // is not installed, and the next visit tries again.
    throw new Error(`${file} is not of version ${VERSION}`);
}

self.addEventListener('install', event => event.waitUntil((async () => {
    const cache = await caches.open(VERSION);
    for (const file of Object.keys(FILES)) {
        const response = await fetchOfThisVersion(file);
        if (file === 'index.html') await cache.put('./', response.clone());
        await cache.put(file, response);
    }
})()));

self.addEventListener('activate', event => event.waitUntil((async () => {
    for (const name of await caches.keys())
        if (name.startsWith('bitconv-') && name !== VERSION) await caches.delete(name);
    await self.clients.claim();
})()));

self.addEventListener('fetch', event => {
    const url = new URL(event.request.url);
    if (event.request.method !== 'GET' || url.origin !== location.origin) return;
    event.respondWith((async () => {
        const cache = await caches.open(VERSION);
        return (await cache.match(event.request, {ignoreSearch: true})) ?? fetch(event.request);
    })());
});
