// SPDX-License-Identifier: MIT
// The site over http on 127.0.0.1, on a port of the system's choosing, and
// beside it a plain page with the same pictures for the comparison of load
// figures.
//
// Every answer carries the site's security policy, as a strict host would
// send it, with a report address of this server: each violation a browser
// reports is kept in `reports`. /csp-probe/ is a page that breaks the policy
// (a style attribute), to show that an engine's reports arrive.
//
// Under /fault/KIND/ the same site is served with its solver made to fail
// as it does out there:
//   missing     solver.wasm answers 404
//   truncated   solver.wasm is cut off after half its bytes
//   html        solver.wasm is the page itself, as text/html (a host that
//               answers every unknown address with its start page)
//   stops       solver.wasm is a module whose start traps
//   held        solver.wasm is held back until release() (a slow network)
//   no-wasm-eval  the site under the policy without 'wasm-unsafe-eval'
// /sandboxed/ is a page that holds the single file in an
// <iframe sandbox="allow-scripts">, and /single/quadratik.html the single
// file itself under "Content-Security-Policy: sandbox allow-scripts", as
// learning platforms serve uploads.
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
const probePage = '<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Probe</title></head>'
    + '<body><p style="color: red">Probe</p></body></html>';
const sandboxedPage = '<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Kurs</title></head>'
    + '<body><iframe sandbox="allow-scripts" src="/single/quadratik.html" title="Quadratik" width="800" height="480">'
    + '</iframe></body></html>';

// A module of WebAssembly whose _initialize is `unreachable`: it compiles
// and instantiates, and traps as it starts.
const stoppingModule = Buffer.from([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // magic word, version 1
    0x01, 0x04, 0x01, 0x60, 0x00, 0x00, // one type: () -> ()
    0x03, 0x02, 0x01, 0x00, // one function of that type
    0x07, 0x0f, 0x01, 0x0b, ...Buffer.from('_initialize'), 0x00, 0x00, // exported as _initialize
    0x0a, 0x05, 0x01, 0x03, 0x00, 0x00, 0x0b, // its body: unreachable
]);

const faults = ['missing', 'truncated', 'html', 'stops', 'held', 'no-wasm-eval'];

// Resolves to { origin, reports, close(), hold(), release(), newVersion() };
// close() ends open connections too, so that a page can no longer reach the
// server at all. hold() holds back the solver of /fault/held/ until
// release(); newVersion() serves the service worker of another version.
// options: policy (the site's policy), singleFile (the one-file page).
function serve(siteDir, options = {}) {
    const root = path.resolve(siteDir);
    const policy = options.policy;
    const reports = [];
    let holding = false;
    let held = [];
    let versionSuffix = '';
    const withReports = (text) => `${text}; report-uri /csp-report`;

    function sendFile(response, file, headers = {}) {
        response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
            'Cache-Control': 'no-cache', ...headers });
        if (path.basename(file) === 'sw.js' && versionSuffix)
            response.end(fs.readFileSync(file, 'utf8').replace(/const VERSION = '([^']*)'/,
                                                               `const VERSION = '$1${versionSuffix}'`));
        else
            fs.createReadStream(file).pipe(response);
    }

    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://localhost');
        if (request.method === 'POST' && url.pathname === '/csp-report') {
            let body = '';
            request.on('data', (chunk) => { body += chunk; });
            request.on('end', () => {
                reports.push(body);
                response.writeHead(204);
                response.end();
            });
            return;
        }
        const policyHeader = policy ? { 'Content-Security-Policy': withReports(policy) } : {};
        if (url.pathname === '/plain/' || url.pathname === '/csp-probe/' || url.pathname === '/sandboxed/') {
            response.writeHead(200, { 'Content-Type': types['.html'],
                ...(url.pathname === '/plain/' ? {} : policyHeader) });
            response.end({ '/plain/': plainPage, '/csp-probe/': probePage, '/sandboxed/': sandboxedPage }[url.pathname]);
            return;
        }
        if (url.pathname === '/single/quadratik.html' && options.singleFile) {
            sendFile(response, options.singleFile, { 'Content-Security-Policy': 'sandbox allow-scripts' });
            return;
        }
        let pathname = url.pathname;
        let fault = null;
        let headers = policyHeader;
        const faulty = pathname.match(/^\/fault\/([\w-]+)(\/.*)$/);
        if (faulty && faults.includes(faulty[1])) {
            [, fault, pathname] = faulty;
            if (fault === 'no-wasm-eval')
                headers = { 'Content-Security-Policy': withReports(policy.replace(/ 'wasm-unsafe-eval'/, '')) };
        }
        const file = path.join(root, pathname.endsWith('/') ? pathname + 'index.html' : pathname);
        if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404, headers);
            response.end();
            return;
        }
        if (path.basename(file) === 'solver.wasm' && fault) {
            const wasm = { 'Content-Type': types['.wasm'], ...headers };
            if (fault === 'missing') {
                response.writeHead(404, headers);
                response.end();
            } else if (fault === 'truncated') {
                const bytes = fs.readFileSync(file);
                response.writeHead(200, wasm);
                response.end(bytes.subarray(0, bytes.length >> 1));
            } else if (fault === 'html') {
                response.writeHead(200, { 'Content-Type': types['.html'], ...headers });
                response.end(fs.readFileSync(path.join(root, 'index.html')));
            } else if (fault === 'stops') {
                response.writeHead(200, wasm);
                response.end(stoppingModule);
            } else if (fault === 'held' && holding) {
                held.push(() => sendFile(response, file, headers));
            } else {
                sendFile(response, file, headers);
            }
            return;
        }
        sendFile(response, file, headers);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
        origin: `http://127.0.0.1:${server.address().port}`,
        reports,
        hold() {
            holding = true;
        },
        release() {
            holding = false;
            for (const send of held.splice(0))
                send();
        },
        newVersion() {
            versionSuffix += '-next';
        },
        close: () => new Promise((done) => {
            server.close(done);
            server.closeAllConnections();
        }),
    })));
}

module.exports = { serve };
