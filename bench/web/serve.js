// SPDX-License-Identifier: MIT
// The server the benchmark measures through, on 127.0.0.1: the site as a
// static host with compression on would serve it (the .br or .gz copy
// beside a file where there is one, else the file compressed on the fly,
// brotli where the browser takes it), and at /plain/ the page it is
// measured against: plain HTML with the same pictures and a Lösen button
// answered by a line of inline script; beside it the site's solver behind
// plain markup (/floor.html, beside solver.wasm), a Lösen button and the line of the answer, which the
// solver answers (the site's load-solver.js and a few lines of script):
// what the solver alone costs.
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

// The floor: the site's solver, loaded as the page loads it, behind plain
// markup. Its Lösen asks the solver and shows the sign it answers.
const floorPage = `<!DOCTYPE html><html lang="de"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="description" content="Der Rechenteil allein, hinter einfachem HTML">
<title>Rechenteil</title>
<link rel="preload" href="/solver.wasm" as="fetch" crossorigin>
<script src="/load-solver.js"></script></head><body><main>
<h1>Rechenteil</h1>
<button type="button" id="solve">Lösen</button>
<output id="status-discriminant">unbekannt</output>
<script src="/floor.js"></script>
</main></body></html>`;
const floorScript = `'use strict';
solverReady.then((solver) => {
    solver.setDecimalMark(',');
    solver.view();
    document.body.classList.add('ready');
    document.getElementById('solve').addEventListener('click', () => {
        const sign = solver.solve().split('\\n').find((line) => line.startsWith('statusSign\\t'));
        document.getElementById('status-discriminant').textContent = sign.slice(sign.indexOf('\\t') + 1);
    });
});
`;

function encodingFor(request) {
    const accepted = String(request.headers['accept-encoding'] || '');
    if (/\bbr\b/.test(accepted))
        return { name: 'br', suffix: '.br', compress: (data) => zlib.brotliCompressSync(data) };
    if (/\bgzip\b/.test(accepted))
        return { name: 'gzip', suffix: '.gz', compress: (data) => zlib.gzipSync(data, { level: 9 }) };
    return null;
}

// Resolves to the listening server.
function serveSite(siteDir) {
    const root = path.resolve(siteDir);
    const compressed = new Map(); // on-the-fly results, by file and encoding
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://localhost');
        const own = { '/plain/': [plainPage, '.html'], '/floor.html': [floorPage, '.html'], '/floor.js': [floorScript, '.js'] };
        if (own[url.pathname]) {
            const [text, extension] = own[url.pathname];
            response.writeHead(200, { 'Content-Type': types[extension], 'Cache-Control': 'no-cache' });
            response.end(text);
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
        const encoding = compressible.has(extension) ? encodingFor(request) : null;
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
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = { serveSite };
