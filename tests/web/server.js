// SPDX-License-Identifier: MIT
// The site over http on 127.0.0.1, on a port of the system's choosing, for
// the page's checks and its benchmark (bench/web/run.js), and beside it, at
// /plain/, the page the benchmark and the checks' load figures measure
// against: plain HTML with the same pictures and a Lösen button answered by
// a line of inline script; at /floor.html the site's solver behind plain
// markup, a Lösen button and the line of the answer, which the solver
// answers (the site's load-solver.js and a few lines of script): what the
// solver alone costs. With { compress: true } it serves the site as a
// static host with compression on would (the .br or .gz copy beside a file
// where there is one, else the file compressed on the fly, brotli where the
// browser takes it); without, every file as it is.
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
//
// From the command line, `node server.js SITE_DIR` serves the site under
// its policy, prints its origin and then takes "hold" and "release" on its
// standard input, one a line, answering each with the same word once done;
// it ends when that input ends (tests/web/orca-page.py).
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const types = { '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
    '.wasm': 'application/wasm', '.png': 'image/png', '.svg': 'image/svg+xml',
    '.webmanifest': 'application/manifest+json' };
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

// The site's security policy, from its home.
const sitePolicy = () => fs.readFileSync(path.join(__dirname, '..', '..', 'web', 'content-security-policy.txt'),
                                         'utf8').trim();

const faults = ['missing', 'truncated', 'html', 'stops', 'held', 'no-wasm-eval'];

function encodingFor(request) {
    const accepted = String(request.headers['accept-encoding'] || '');
    if (/\bbr\b/.test(accepted))
        return { name: 'br', suffix: '.br', compress: (data) => zlib.brotliCompressSync(data) };
    if (/\bgzip\b/.test(accepted))
        return { name: 'gzip', suffix: '.gz', compress: (data) => zlib.gzipSync(data, { level: 9 }) };
    return null;
}

// Resolves to { origin, reports, close(), hold(), release(), newVersion() };
// close() ends open connections too, so that a page can no longer reach the
// server at all. hold() holds back the solver of /fault/held/ until
// release(); newVersion() serves the service worker of another version.
// options: policy (the site's policy), singleFile (the one-file page),
// compress (send compressed copies, as a static host would).
function serve(siteDir, options = {}) {
    const root = path.resolve(siteDir);
    const policy = options.policy;
    const reports = [];
    let holding = false;
    let held = [];
    let versionSuffix = '';
    const withReports = (text) => `${text}; report-uri /csp-report`;
    const compressed = new Map(); // on-the-fly results, by file and encoding

    function sendFile(response, file, headers = {}, request = null) {
        const extension = path.extname(file);
        const encoding = options.compress && request && compressible.has(extension) ? encodingFor(request) : null;
        if (encoding) {
            const key = file + encoding.suffix;
            if (!compressed.has(key))
                compressed.set(key, fs.existsSync(key) ? fs.readFileSync(key) : encoding.compress(fs.readFileSync(file)));
            response.writeHead(200, { 'Content-Type': types[extension] || 'application/octet-stream',
                'Cache-Control': 'no-cache', ...headers, 'Content-Encoding': encoding.name, Vary: 'Accept-Encoding' });
            response.end(compressed.get(key));
            return;
        }
        response.writeHead(200, { 'Content-Type': types[extension] || 'application/octet-stream',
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
        // The pages measured against are not the site's and carry no policy.
        const own = { '/plain/': [plainPage, '.html', {}], '/floor.html': [floorPage, '.html', {}],
            '/floor.js': [floorScript, '.js', {}], '/csp-probe/': [probePage, '.html', policyHeader],
            '/sandboxed/': [sandboxedPage, '.html', policyHeader] };
        if (own[url.pathname]) {
            const [text, extension, headers] = own[url.pathname];
            response.writeHead(200, { 'Content-Type': types[extension], 'Cache-Control': 'no-cache', ...headers });
            response.end(text);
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
                sendFile(response, file, headers, request);
            }
            return;
        }
        sendFile(response, file, headers, request);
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

module.exports = { serve, sitePolicy };

if (require.main === module) {
    serve(process.argv[2], { policy: sitePolicy() }).then((server) => {
        console.log(server.origin);
        const commands = { hold: () => server.hold(), release: () => server.release() };
        require('readline').createInterface({ input: process.stdin }).on('line', (line) => {
            const command = commands[line.trim()];
            if (!command)
                throw new Error(`server.js: no command ${JSON.stringify(line)}`);
            command();
            console.log(line.trim());
        }).on('close', () => server.close().then(() => process.exit(0)));
    });
}
