// SPDX-License-Identifier: MIT
// The site over http on 127.0.0.1, on a port of the system's choosing, and
// beside it a plain page with the same pictures for the comparison of load
// figures.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const types = { '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
    '.wasm': 'application/wasm', '.png': 'image/png', '.svg': 'image/svg+xml',
    '.webmanifest': 'application/manifest+json' };
const plainPage = `<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Bilder</title></head><body>
<img src="/pictures/image1.png" srcset="/pictures/image1.png 1x, /pictures/image1@2x.png 2x" alt="Formel">
<img src="/pictures/image2.png" srcset="/pictures/image2.png 1x, /pictures/image2@2x.png 2x" alt="b durch a">
<img src="/pictures/image3.png" srcset="/pictures/image3.png 1x, /pictures/image3@2x.png 2x" alt="c durch a">
</body></html>`;

// Resolves to { origin, close() }; close() ends open connections too, so
// that a page can no longer reach the server at all.
function serve(siteDir) {
    const root = path.resolve(siteDir);
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://localhost');
        if (url.pathname === '/plain/') {
            response.writeHead(200, { 'Content-Type': types['.html'] });
            response.end(plainPage);
            return;
        }
        const file = path.join(root, url.pathname.endsWith('/') ? url.pathname + 'index.html' : url.pathname);
        if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404);
            response.end();
            return;
        }
        response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
            'Cache-Control': 'no-cache' });
        fs.createReadStream(file).pipe(response);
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
