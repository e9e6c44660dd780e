// SPDX-License-Identifier: MIT
// Drives the web edition in Debian's headless Chromium, as a person would:
// real key presses, mouse clicks and touch taps at the controls' places,
// nothing called inside the page. The site is served over http from
// 127.0.0.1; the expected texts are the native solver-table's lines, and
// what the native form core (form-events) shows after the same events.
//
//   node check-web.js SITE_DIR NATIVE_SOLVER_TABLE FORM_UI NATIVE_FORM_EVENTS [SCREENSHOT_DIR]
//
// Ends with "N passed, N failed" and exits non-zero on any failure.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');
const axe = require('axe-core');

const [siteDir, nativeTable, formUi, nativeForm, screenshotDir] = process.argv.slice(2);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

let passed = 0;
let failed = 0;
function check(name, ok, detail) {
    if (ok) {
        passed++;
        console.log(`ok      ${name}`);
    } else {
        failed++;
        console.log(`FAILED  ${name}${detail ? `\n        ${detail}` : ''}`);
    }
}
function same(name, actual, expected) {
    const ok = JSON.stringify(actual) === JSON.stringify(expected);
    check(name, ok, ok ? '' : `got ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

// ---- the golden lines --------------------------------------------------
// a, b, c, sign, root, x1, x2, p, q with ',' as the mark.
const goldenLines = new Map();
for (const line of execFileSync(nativeTable, { maxBuffer: 1 << 28 }).toString().split('\n')) {
    const fields = line.split('\t');
    if (fields.length === 9)
        goldenLines.set(fields.slice(0, 3).join(','), fields);
}
const golden = (a, b, c) => {
    const [, , , sign, root, x1, x2, p, q] = goldenLines.get(`${a},${b},${c}`);
    return { sign, root, x1, x2, p, q };
};

// ---- the native form core ----------------------------------------------
// Its view after a sequence of events, and its constants, by key.
const entries = (args) => new Map(execFileSync(nativeForm, args).toString().split('\n').filter((line) => line)
    .map((line) => [line.slice(0, line.indexOf('\t')), line.slice(line.indexOf('\t') + 1)]));
const coreConstants = entries(['--constants']);
// After the events before, b, c and a stepped in that order, each once to
// its value, then the commands: what the page must show after the same
// steps, whichever way (keys, clicks, taps) they were made.
const coreView = (before, a, b, c, ...commands) => entries([...before, `b=${b}`, `c=${c}`, `a=${a}`, ...commands]);
// A page that has started over once: the status panels of x1 and x2 show
// "?" there, where the start shows nothing.
const afterARepeat = ['solve', 'repeat'];

// The page's element of each field of the core's view, and what the page
// shows there.
const fieldElements = {
    a: '#stepper-a .field', b: '#stepper-b .field', c: '#stepper-c .field',
    aLine: '#a-line', bLine: '#b-line', cLine: '#c-line', p: '#p', q: '#q', sign: '#discriminant',
    x1: '#x1', x2: '#x2', fractionB: '#fraction-b', fractionC: '#fraction-c',
    statusA: '#status-a', statusB: '#status-b', statusC: '#status-c', statusRoot: '#status-root',
    statusX1: '#status-x1', statusX2: '#status-x2', statusSign: '#status-discriminant',
};
async function pageView(page) {
    const view = {};
    for (const [key, selector] of Object.entries(fieldElements))
        view[key] = await page.$eval(selector, (element) => element.textContent);
    Object.assign(view, await page.evaluate(() => ({
        fractionBox: document.getElementById('multiplier').hidden ? '0' : '1',
        solveEnabled: document.getElementById('solve').disabled ? '0' : '1',
        repeatEnabled: document.getElementById('repeat').disabled ? '0' : '1',
        stepperA: document.querySelector('#stepper-a .field').getAttribute('aria-valuenow'),
        stepperB: document.querySelector('#stepper-b .field').getAttribute('aria-valuenow'),
        stepperC: document.querySelector('#stepper-c .field').getAttribute('aria-valuenow'),
    })));
    return view;
}
async function expectCoreView(page, name, view) {
    const shownView = await pageView(page);
    const expected = {};
    for (const key of Object.keys(shownView))
        expected[key] = view.get(key);
    same(`${name}: the page shows the form core's view`, shownView, expected);
}

// ---- the http server ---------------------------------------------------
// The site, and beside it a plain page with the same pictures for the
// performance comparison.
const types = { '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
    '.wasm': 'application/wasm', '.png': 'image/png', '.svg': 'image/svg+xml',
    '.webmanifest': 'application/manifest+json' };
const plainPage = `<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Bilder</title></head><body>
<img src="/pictures/image1.png" srcset="/pictures/image1.png 1x, /pictures/image1@2x.png 2x" alt="Formel">
<img src="/pictures/image2.png" srcset="/pictures/image2.png 1x, /pictures/image2@2x.png 2x" alt="b durch a">
<img src="/pictures/image3.png" srcset="/pictures/image3.png 1x, /pictures/image3@2x.png 2x" alt="c durch a">
</body></html>`;
function serve() {
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://localhost');
        if (url.pathname === '/plain/') {
            response.writeHead(200, { 'Content-Type': types['.html'] });
            response.end(plainPage);
            return;
        }
        const file = path.join(path.resolve(siteDir), url.pathname.endsWith('/') ? url.pathname + 'index.html' : url.pathname);
        if (!file.startsWith(path.resolve(siteDir)) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404);
            response.end();
            return;
        }
        response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
            'Cache-Control': 'no-cache' });
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- driving the page --------------------------------------------------
const desktop = { width: 1280, height: 800, deviceScaleFactor: 1 };
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const tablet = { width: 1180, height: 820, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };

async function openPage(browser, origin, viewport) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    // An error inside the page is a failure of its own.
    page.on('pageerror', (error) => check('the page runs without errors', false, String(error)));
    page.on('console', (message) => {
        if (message.type() === 'error')
            console.log(`        console: ${message.text()}`);
    });
    await page.setViewport(viewport);
    await page.goto(origin + '/', { waitUntil: 'load' });
    await page.waitForSelector('body.ready');
    return { page, context };
}

const textOf = (page, id) => page.$eval('#' + id, (element) => element.textContent);
const focused = (page) => page.evaluate(() => {
    const element = document.activeElement && document.activeElement.closest('[id]');
    return element ? element.id : null;
});

async function shown(page) {
    const ids = ['p', 'q', 'discriminant', 'x1', 'x2', 'status-root', 'status-discriminant'];
    const texts = {};
    for (const id of ids)
        texts[id] = await textOf(page, id);
    return texts;
}

// The coefficient's stepper, by keys: Home to its least value, then Page Up
// and Up to the value.
async function keyTo(page, letter, value) {
    await page.focus(`#stepper-${letter} .field`);
    const least = letter === 'a' ? 1 : 0;
    await page.keyboard.press('Home');
    for (let left = value - least; left > 0;) {
        const key = left >= 10 ? 'PageUp' : 'ArrowUp';
        await page.keyboard.press(key);
        left -= key === 'PageUp' ? 10 : 1;
    }
}

// The stepper's arrow clicked (or tapped) at its place, once per step from
// the start value 1; the page is scrolled to it first, as a person would.
async function clickTo(page, letter, value, tap) {
    const arrow = await page.$(`#stepper-${letter} ${value > 1 ? '.up' : '.down'}`);
    for (let i = 0; i < Math.abs(value - 1); i++)
        await (tap ? arrow.tap() : arrow.click());
}

async function clickAt(page, selector, tap) {
    const element = await page.$(selector);
    await (tap ? element.tap() : element.click());
}

async function expectSolved(page, name, a, b, c, before = []) {
    const g = golden(a, b, c);
    const view = coreView(before, a, b, c, 'solve');
    await expectCoreView(page, `${name}: ${a}, ${b}, ${c}`, view);
    const texts = await shown(page);
    const negative = g.sign === 'negativ';
    same(`${name}: ${a}, ${b}, ${c} shows the native table's texts`, texts, {
        p: a === 1 ? String(b) : g.p,
        q: a === 1 ? String(c) : g.q,
        discriminant: negative ? '?' : g.sign,
        x1: negative ? '?' : g.x1,
        x2: negative ? '?' : g.x2,
        'status-root': negative ? '?' : g.root,
        'status-discriminant': g.sign,
    });
    if (negative) {
        const dialog = await page.$eval('#message', (d) => ({ hidden: d.hidden, role: d.getAttribute('role') }));
        same(`${name}: ${a}, ${b}, ${c} opens the message box`, dialog, { hidden: false, role: 'alertdialog' });
        same(`${name}: the message box holds the focus`, await focused(page), 'message-ok');
        await page.keyboard.press('Enter');
        same(`${name}: Enter closes it and the focus goes back`,
             [await page.$eval('#message', (d) => d.hidden), await focused(page)], [true, 'repeat']);
    } else {
        same(`${name}: ${a}, ${b}, ${c} is spoken by the live region`, await textOf(page, 'announcer'),
             view.get('announcement'));
    }
}

async function runAxe(page, state) {
    await page.evaluate(axe.source);
    const result = await page.evaluate(() => window.axe.run(document,
        { runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] }));
    const violations = result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    console.log(`        axe ${state}: ${result.passes.length} rules passed, ${result.violations.length} violations, `
                + `${result.incomplete.length} to review${result.incomplete.length ? ` (${result.incomplete.map((r) => r.id).join(", ")})` : ""}`);
    same(`axe finds no violation ${state}`, violations, []);
}

// The sizes a layout must meet: every control at least 44 x 44 on touch, and
// nothing wider than the screen.
async function layoutFacts(page) {
    return page.evaluate(() => {
        const controls = [...document.querySelectorAll('#form button, #form [role="spinbutton"]')]
            .filter((e) => e.offsetParent)
            .map((e) => e.getBoundingClientRect())
            .map((r) => Math.min(r.width, r.height));
        return { smallest: Math.floor(Math.min(...controls)),
                 overflow: document.documentElement.scrollWidth > window.innerWidth };
    });
}

async function main() {
    const server = await serve();
    const origin = `http://127.0.0.1:${server.address().port}`;
    const args = ['--headless=new', '--use-angle=swiftshader', '--accept-lang=de-DE', '--no-first-run',
                  '--no-default-browser-check', '--disable-gpu-sandbox'];
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args,
                                             env: { ...process.env, LANG: 'de_DE.UTF-8' } });
    try {
        // The texts of the desktop window, letter for letter: every text of
        // its form description (the close button's is left out on the web:
        // a page cannot close its browser tab) and of the message box.
        {
            const { page, context } = await openPage(browser, origin, desktop);
            const ui = fs.readFileSync(formUi, 'utf8');
            const texts = [...ui.matchAll(/<string>([^<]+)<\/string>/g)].map((m) => m[1]
                .replace(/&amp;/g, '&').replace(/&lt;/g, '<').replace(/&gt;/g, '>'));
            const box = [coreConstants.get('messageTitle'), coreConstants.get('messageText')];
            const pageText = await page.evaluate(() => document.title + '\n' + document.body.textContent);
            const missing = [...texts, ...box, 'Lösen', 'Wiederholen'].filter((t) => !pageText.includes(t));
            same('every text of the desktop window is on the page', missing, []);
            same('the page is German', await page.$eval('html', (h) => h.lang), 'de');
            await runAxe(page, 'at start');

            // The keyboard alone: Tab goes a, b, c, Lösen; the focus shows.
            const order = [];
            for (let i = 0; i < 4; i++) {
                await page.keyboard.press('Tab');
                order.push(await page.evaluate(() => document.activeElement.id || document.activeElement.getAttribute('aria-label')));
            }
            same('Tab reaches the three steppers and Lösen', order, ['Koeffizient a', 'Koeffizient b', 'Koeffizient c', 'solve']);
            const outline = await page.$eval('#solve', (e) => getComputedStyle(e).outlineStyle);
            check('the focused button shows its focus', outline !== 'none', outline);
            await page.keyboard.down('Shift');
            await page.keyboard.press('Tab');
            await page.keyboard.press('Tab');
            await page.keyboard.up('Shift');
            await page.keyboard.press('ArrowUp'); // b = 2
            await page.keyboard.press('Tab');
            for (let i = 0; i < 4; i++)
                await page.keyboard.press('ArrowUp'); // c = 5
            same('the spin button tells its value', await page.$eval('#stepper-c .field', (e) =>
                [e.getAttribute('aria-valuenow'), e.getAttribute('aria-valuemin'), e.getAttribute('aria-valuemax')]),
                 ['5', '0', '100']);
            await page.keyboard.press('Tab');
            await page.keyboard.press('Enter');
            await expectSolved(page, 'keyboard', 1, 2, 5);
            same('after Lösen the focus is on Wiederholen', await focused(page), 'repeat');
            await runAxe(page, 'solved');
            await page.keyboard.press('Enter');
            same('Wiederholen starts over', [await shown(page), await textOf(page, 'status-discriminant'),
                await page.$eval('#stepper-c .field', (e) => e.textContent), await focused(page)],
                [{ p: '1', q: '1', discriminant: '?', x1: '?', x2: '?', 'status-root': '?', 'status-discriminant': 'unbekannt' },
                 'unbekannt', '1', 'solve']);
            await expectCoreView(page, 'Wiederholen', coreView([], 1, 2, 5, 'solve', 'repeat'));
            await context.close();
        }

        // Hidden and edge triples, by keys, with the mouse on the page's
        // arrows and buttons, and by touch on a phone.
        const triples = [[1, 0, 0], [1, 100, 0], [1, 2, 1], [1, 100, 100], [1, 0, 100], [25, 70, 49], [2, 5, 2],
                         [3, 100, 1], [97, 100, 3], [100, 0, 0], [100, 100, 100], [49, 14, 1], [81, 36, 4]];
        let random = 20261216;
        for (let i = 0; i < 4; i++) {
            const next = () => (random = (random * 1103515245 + 12345) % 2147483648) % 101;
            triples.push([Math.max(1, next()), next(), next()]);
        }
        {
            const { page, context } = await openPage(browser, origin, desktop);
            let before = [];
            for (const [a, b, c] of triples) {
                await keyTo(page, 'b', b);
                await keyTo(page, 'c', c);
                await keyTo(page, 'a', a);
                if (a > 1) {
                    const g = golden(a, b, c);
                    same(`${a}, ${b}, ${c}: the preview of p and q while a >= 2`,
                         [await page.$eval('#multiplier', (m) => m.hidden), await textOf(page, 'p'),
                          await textOf(page, 'q')], [false, g.p, g.q]);
                    await expectCoreView(page, `${a}, ${b}, ${c}: the preview`, coreView(before, a, b, c));
                }
                await clickAt(page, '#solve');
                await expectSolved(page, 'keys', a, b, c, before);
                await clickAt(page, '#repeat');
                before = afterARepeat;
            }
            await context.close();
        }
        {
            const { page, context } = await openPage(browser, origin, desktop);
            await clickTo(page, 'b', 5);
            await clickTo(page, 'c', 2);
            await clickTo(page, 'a', 2);
            await clickAt(page, '#solve');
            await expectSolved(page, 'mouse', 2, 5, 2);
            if (screenshotDir)
                await page.screenshot({ path: path.join(screenshotDir, 'screenshot-web-desktop.png') });
            await context.close();
        }
        {
            const { page, context } = await openPage(browser, origin, phone);
            same('phone: reflowed, every control at least 44 x 44, nothing wider than the screen',
                 await layoutFacts(page), { smallest: 44, overflow: false });
            await clickTo(page, 'b', 5, true);
            await clickTo(page, 'c', 2, true);
            await clickTo(page, 'a', 2, true);
            await clickAt(page, '#solve', true);
            await expectSolved(page, 'touch', 2, 5, 2);
            if (screenshotDir)
                await page.screenshot({ path: path.join(screenshotDir, 'screenshot-web-phone.png'), fullPage: true });
            await clickAt(page, '#repeat', true);
            await clickTo(page, 'c', 3, true);
            await clickAt(page, '#solve', true);
            await expectSolved(page, 'touch', 1, 1, 3, afterARepeat);
            await context.close();
        }
        {
            const { page, context } = await openPage(browser, origin, tablet);
            same('tablet: reflowed, every control at least 44 x 44', await layoutFacts(page), { smallest: 44, overflow: false });
            await clickTo(page, 'b', 7, true);
            await clickTo(page, 'c', 3, true);
            await clickTo(page, 'a', 2, true);
            await clickAt(page, '#solve', true);
            await expectSolved(page, 'tablet', 2, 7, 3);
            if (screenshotDir)
                await page.screenshot({ path: path.join(screenshotDir, 'screenshot-web-tablet.png') });
            await context.close();
        }
        // 200 % zoom of a 1280 x 800 window: 640 x 400 CSS pixels.
        {
            const { page, context } = await openPage(browser, origin, { width: 640, height: 400, deviceScaleFactor: 2 });
            const facts = await layoutFacts(page);
            same('200 % zoom: reflowed, nothing wider than the window', facts.overflow, false);
            await context.close();
        }

        // More contrast, and the system's forced colours: still no
        // violation, and the fields keep a visible border.
        for (const feature of [{ name: 'prefers-contrast', value: 'more' }, { name: 'forced-colors', value: 'active' }]) {
            const { page, context } = await openPage(browser, origin, desktop);
            const client = await page.createCDPSession();
            await client.send('Emulation.setEmulatedMedia', { features: [feature] });
            same(`${feature.name}: ${feature.value} is in force`,
                 await page.evaluate((query) => matchMedia(query).matches, `(${feature.name}: ${feature.value})`), true);
            same(`${feature.name}: ${feature.value} keeps the fields' borders`,
                 await page.$eval('#stepper-a .field', (e) => getComputedStyle(e).borderTopStyle), 'solid');
            await runAxe(page, `with ${feature.name}: ${feature.value}`);
            await context.close();
        }

        // The message box, open, before the audit.
        {
            const { page, context } = await openPage(browser, origin, desktop);
            await clickAt(page, '#solve');
            same('1, 1, 1: the message box opens with the focus on OK', await focused(page), 'message-ok');
            await page.keyboard.press('Tab');
            same('Tab keeps the focus in the message box', await focused(page), 'message-ok');
            await runAxe(page, 'with the message box open');
            if (screenshotDir)
                await page.screenshot({ path: path.join(screenshotDir, 'screenshot-web-message-box.png') });
            await clickAt(page, '#message-ok');
            same('OK closes it', await page.$eval('#message', (d) => d.hidden), true);
            await context.close();
        }

        // Offline: one visit, then a reload with the server gone and the
        // browser offline.
        {
            const { page, context } = await openPage(browser, origin, desktop);
            await page.evaluate(() => navigator.serviceWorker.ready);
            await page.reload({ waitUntil: 'load' }); // now under the service worker
            await page.waitForSelector('body.ready');
            const controlled = await page.evaluate(() => !!navigator.serviceWorker.controller);
            await new Promise((resolve) => server.close(resolve));
            server.closeAllConnections && server.closeAllConnections();
            await page.setOfflineMode(true);
            await page.reload({ waitUntil: 'load' });
            await page.waitForSelector('body.ready', { timeout: 10000 });
            await clickTo(page, 'b', 5);
            await clickTo(page, 'c', 2);
            await clickTo(page, 'a', 2);
            await clickAt(page, '#solve');
            check('offline: the reload is served by the service worker', controlled);
            await expectSolved(page, 'offline', 2, 5, 2);
            await context.close();
        }
    } finally {
        await browser.close();
    }

    // The decimal mark follows the browser's language.
    {
        const english = await puppeteer.launch({ executablePath: chromium, headless: true,
            args: args.map((a) => (a.startsWith('--accept-lang=') ? '--accept-lang=en-US' : a)),
            env: { ...process.env, LANG: 'en_US.UTF-8' } });
        const restarted = await serve();
        try {
            const { page } = await openPage(english, `http://127.0.0.1:${restarted.address().port}`, desktop);
            await clickTo(page, 'b', 5);
            await clickTo(page, 'c', 2);
            await clickTo(page, 'a', 2);
            await clickAt(page, '#solve');
            const g = golden(2, 5, 2);
            same('an English browser gets the full stop', [await textOf(page, 'x1'), await textOf(page, 'p')],
                 [g.x1.replace(',', '.'), g.p.replace(',', '.')]);
        } finally {
            await english.close();
            restarted.close();
        }
    }

    await measure(args);
    console.log(`${passed} passed, ${failed} failed`);
    process.exit(failed ? 1 : 0);
}

// Time to interactive and bytes transferred on a first visit, the page
// beside a plain HTML page with the same pictures; reported, not judged,
// except that the whole page must stay within 1 MB.
async function measure(args) {
    const server = await serve();
    const origin = `http://127.0.0.1:${server.address().port}`;
    const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args });
    try {
        const figures = {};
        for (const [name, url, ready] of [['web edition', '/', 'body.ready'], ['plain page', '/plain/', 'body']]) {
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            await page.setViewport(desktop);
            const client = await page.createCDPSession();
            await client.send('Network.enable');
            await client.send('Network.setCacheDisabled', { cacheDisabled: true });
            let bytes = 0;
            let files = 0;
            client.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; files++; });
            // From the request to the moment the page answers input: the
            // solver loaded (the body marked ready), or the plain page's load.
            const start = Date.now();
            await page.goto(origin + url, { waitUntil: url === '/' ? 'domcontentloaded' : 'load' });
            await page.waitForSelector(ready, { polling: 'mutation' });
            const interactive = Date.now() - start;
            await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
            figures[name] = { interactive, bytes, files };
            await context.close();
        }
        for (const [name, f] of Object.entries(figures))
            console.log(`        ${name}: ${f.bytes} bytes in ${f.files} responses, interactive after ${Math.round(f.interactive)} ms`);
        check('the whole web edition is transferred in at most 1 MB', figures['web edition'].bytes <= 1000000,
              `${figures['web edition'].bytes} bytes`);
    } finally {
        await browser.close();
        server.close();
    }
}

main().catch((error) => {
    console.log(`FAILED  ${error.stack || error}`);
    console.log(`${passed} passed, ${failed + 1} failed`);
    process.exit(1);
});
