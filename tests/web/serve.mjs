// A small static server for the site, for the tests and the benchmark: the
// types a browser needs (WebAssembly's for its streaming compile), gzip
// where the browser takes it, and each file checked with the server before
// the browser uses its copy again (a file not changed since: 304, as a web
// server answers).
// As a module: serve(dir, {port}) → {url, close()}; as a program:
// node serve.mjs DIR [PORT] serves until ended.
import {createHash} from 'node:crypto';
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {extname, join, normalize} from 'node:path';
import {gzipSync} from 'node:zlib';

const TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
    '.css': 'text/css', '.wasm': 'application/wasm', '.png': 'image/png', '.svg': 'image/svg+xml',
    '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

export function serve(dir, {port = 0, gzip = true, log = null} = {}) {
    const server = createServer(async (request, response) => {
        let path = decodeURIComponent(new URL(request.url, 'http://here').pathname);
        if (path.endsWith('/')) path += 'index.html';
        const file = normalize(join(dir, path));
        if (!file.startsWith(normalize(dir))) return response.writeHead(403).end();
        try {
            let body = await readFile(file);
            const tag = `"${createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
            const headers = {'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache',
                             'ETag': tag};
            if (request.headers['if-none-match'] === tag) {
                log?.(path, 0);
                return response.writeHead(304, headers).end();
            }
            if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
                body = gzipSync(body, {level: 9});
                headers['Content-Encoding'] = 'gzip';
            }
            log?.(path, body.length);
            response.writeHead(200, headers).end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise(resolve => server.listen(port, '127.0.0.1', () => resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise(done => { server.closeAllConnections?.(); server.close(done); }),
    })));
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const {url} = await serve(process.argv[2], {port: Number(process.argv[3] ?? 8000), gzip: false});
    console.log(`serving ${process.argv[2]} at ${url}`);
}
