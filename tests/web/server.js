// SPDX-License-Identifier: MIT
// The site over http on 127.0.0.1, on a port of the system's choosing, for
// the page's checks and its benchmark (bench/web/run.js), and beside it, at
// /plain/, the page the benchmark and the checks' load figures measure
// against: plain HTML with the same pictures and a Lösen button answered by
// a line of inline script. With { compress: true } it serves the site as a
// static host with compression on would (the .br or .gz copy beside a file
// where there is one, else the file compressed on the fly, brotli where the
// browser takes it); without, every file as it is.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const types = {
    '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
    '.wasm': 'application/wasm', '.png': 'image/png', '.svg': 'image/svg+xml',
    '.webmanifest': 'application/manifest+json',
};
// What a server compresses: text and the WebAssembly; PNG is compressed
// already.
const compressible = new Set(['.html', '.css', '.js', '.wasm', '.svg', '.webmanifest']);

// The answer the benchmark waits for, the same text on both pages.
const plainPage = `<!DOCTYPE html><html lang="de"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="description" content="Die Bilder der Seite, ohne Programm">
<title>Bilder</title></head><body><main>
<h1>Bilder</h1>
<img src="/pictures/image1.png" srcset="/pictures/image1.png 1x, /pictures/image1@2x.png 2x" width="119" height="104" alt="Formel">
<img src="/pictures/image2.png" srcset="/pictures/image2.png 1x, /pictures/image2@2x.png 2x" width="21" height="59" alt="b durch a">
<img src="/pictures/image3.png" srcset="/pictures/image3.png 1x, /pictures/image3@2x.png 2x" width="19" height="54" alt="c durch a">
<button type="button" id="solve" onclick="document.getElementById('status-discriminant').textContent = 'negativ'">Lösen</button>
<output id="status-discriminant">unbekannt</output>
</main></body></html>`;

function encodingFor(request) {
    const accepted = String(request.headers['accept-encoding'] || '');
    if (/\bbr\b/.test(accepted))
        return { name: 'br', suffix: '.br', compress: (data) => zlib.brotliCompressSync(data) };
    if (/\bgzip\b/.test(accepted))
        return { name: 'gzip', suffix: '.gz', compress: (data) => zlib.gzipSync(data, { level: 9 }) };
    return null;
}

// Resolves to { origin, close() }; close() ends open connections too, so
// that a page can no longer reach the server at all.
function serve(siteDir, { compress = false } = {}) {
    const root = path.resolve(siteDir);
    const compressed = new Map(); // on-the-fly results, by file and encoding
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://localhost');
        if (url.pathname === '/plain/') {
            response.writeHead(200, { 'Content-Type': types['.html'], 'Cache-Control': 'no-cache' });
            response.end(plainPage);
            return;
        }
        const file = path.join(root, url.pathname.endsWith('/') ? url.pathname + 'index.html' : url.pathname);
        if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404);
            response.end();
            return;
        }
        const extension = path.extname(file);
        const headers = { 'Content-Type': types[extension] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
        const encoding = compress && compressible.has(extension) ? encodingFor(request) : null;
        if (!encoding) {
            response.writeHead(200, headers);
            fs.createReadStream(file).pipe(response);
            return;
        }
        const key = file + encoding.suffix;
        if (!compressed.has(key))
            compressed.set(key, fs.existsSync(key) ? fs.readFileSync(key) : encoding.compress(fs.readFileSync(file)));
        response.writeHead(200, { ...headers, 'Content-Encoding': encoding.name, Vary: 'Accept-Encoding' });
        response.end(compressed.get(key));
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
        origin: `http://127.0.0.1:${server.address().port}`,
        close: () => new Promise((done) => {
            server.close(done);
            server.closeAllConnections();
        }),
    })));
}

module.exports = { serve };
