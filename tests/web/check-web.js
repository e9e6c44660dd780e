// SPDX-License-Identifier: MIT
// Drives the web edition in each browser engine, Chromium, Firefox ESR and
// WebKitGTK, as a person would: real key presses, mouse clicks and touch
// taps at the controls' places, nothing called inside the page. The same
// checks run in every engine through a small driver of each (drivers/);
// where an engine cannot do a thing, the run says so and checks it where it
// can be done. The site is served over http from 127.0.0.1; the expected
// texts are the native solver-table's lines, and what the native form core
// (form-events) shows after the same events.
//
//   node check-web.js SITE_DIR NATIVE_SOLVER_TABLE FORM_UI NATIVE_FORM_EVENTS [SCREENSHOT_DIR]
//        [--engines=chromium,firefox,webkit] [--single-file=QUADRATIK_HTML] [--pictures=DIR]
//
// The site is served under its security policy (web/content-security-policy.txt),
// and no page may break it. --single-file also opens the one-file page from
// disk (file://) in each engine, with no server, and served as learning
// platforms serve uploads, sandboxed. --pictures takes pictures of what the
// page shows when it cannot work, and of the message box on a 4K screen, into
// DIR (Chromium). Ends with "N passed, N failed" and exits non-zero on any
// failure.
'use strict';

const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const axe = require('axe-core');
const report = require('./report');
const { check, same, cannot, note } = report;
const { Golden, afterARepeat } = require('./golden');
const { serve, sitePolicy } = require('./server');
const { chromium } = require('./drivers/chromium');
const { firefox } = require('./drivers/firefox');
const { webkit } = require('./drivers/webkit');

const flags = Object.fromEntries(process.argv.slice(2).filter((a) => a.startsWith('--'))
    .map((a) => [a.slice(2, a.indexOf('=')), a.slice(a.indexOf('=') + 1)]));
const [siteDir, nativeTable, formUi, nativeForm, screenshotDir] = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const engines = { chromium, firefox, webkit };
const chosen = (flags.engines || 'chromium,firefox,webkit').split(',').map((name) => engines[name]);

const golden = new Golden(nativeTable, nativeForm);
// The steppers' ranges, the form core's.
const least = (letter) => Number(golden.constants.get(`min${letter.toUpperCase()}`));
const most = (letter) => Number(golden.constants.get(`max${letter.toUpperCase()}`));
const policy = sitePolicy();
const picturesDir = flags.pictures;
const serveSite = () => serve(siteDir, { policy, singleFile: flags['single-file'] });

// ---- what the page shows -------------------------------------------------
// The page's element of each field of the core's view: the one the build
// gave the field's key, from the core's table of which control shows it.
const fieldKeys = [...golden.fields.keys()];
async function pageView(page) {
    return page.evaluate((keys) => {
        const view = {};
        for (const key of keys) {
            const elements = document.querySelectorAll(`[data-view="${key}"]`);
            view[key] = elements.length === 1 ? elements[0].textContent : `${elements.length} elements`;
        }
        const field = (letter) => document.querySelector(`#stepper-${letter} .field`).getAttribute('aria-valuenow');
        return Object.assign(view, {
            fractionBox: document.getElementById('multiplier').hidden ? '0' : '1',
            solveEnabled: document.getElementById('solve').disabled ? '0' : '1',
            repeatEnabled: document.getElementById('repeat').disabled ? '0' : '1',
            stepperA: field('a'), stepperB: field('b'), stepperC: field('c'),
        });
    }, fieldKeys);
}
async function expectCoreView(page, name, view) {
    const shownView = await pageView(page);
    const expected = {};
    for (const key of Object.keys(shownView))
        expected[key] = view.get(key);
    same(`${name}: the page shows the form core's view`, shownView, expected);
}

const textOf = (page, id) => page.evaluate((i) => document.getElementById(i).textContent, id);
const focused = (page) => page.evaluate(() => {
    const element = document.activeElement && document.activeElement.closest('[id]');
    return element ? element.id : null;
});
const messageHidden = (page) => page.evaluate(() => document.getElementById('message').hidden);

async function shown(page) {
    return page.evaluate(() => {
        const texts = {};
        for (const id of ['p', 'q', 'discriminant', 'x1', 'x2', 'status-root', 'status-discriminant'])
            texts[id] = document.getElementById(id).textContent;
        return texts;
    });
}

// ---- driving the page --------------------------------------------------
const desktop = { width: 1280, height: 800, deviceScaleFactor: 1 };
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const tablet = { width: 1180, height: 820, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };

// A page of the engine's browser at the site, once the solver is ready.
async function openPage(browser, url, viewport) {
    const page = await browser.newPage(viewport);
    await page.goto(url);
    await page.waitFor('body.ready');
    return page;
}

// Every page ends without an error inside it.
async function closePage(page, name) {
    const errors = await page.pageErrors();
    same(`${name}: the page runs without errors`, errors, []);
    await page.close();
}

// The coefficient's stepper, by keys: Home to its least value, then Page Up
// and Up to the value.
async function keyTo(page, letter, value) {
    await page.focus(`#stepper-${letter} .field`);
    await page.press('Home');
    for (let left = value - least(letter); left > 0;) {
        const key = left >= 10 ? 'PageUp' : 'ArrowUp';
        await page.press(key);
        left -= key === 'PageUp' ? 10 : 1;
    }
}

// The stepper's arrow clicked (or tapped) at its place, once per step from
// the start value 1; the page is scrolled to it first, as a person would.
async function clickTo(page, letter, value, tap) {
    const arrow = `#stepper-${letter} ${value > 1 ? '.up' : '.down'}`;
    for (let i = 0; i < Math.abs(value - 1); i++)
        await (tap ? page.tap(arrow) : page.click(arrow));
}

const clickAt = (page, selector, tap) => (tap ? page.tap(selector) : page.click(selector));

async function expectSolved(page, name, a, b, c, before = []) {
    const view = golden.view(before, a, b, c, 'solve');
    await expectCoreView(page, `${name}: ${a}, ${b}, ${c}`, view);
    same(`${name}: ${a}, ${b}, ${c} shows the native table's texts`, await shown(page), golden.solvedTexts(a, b, c));
    if (golden.row(a, b, c).sign === 'negativ') {
        const dialog = await page.evaluate(() => {
            const d = document.getElementById('message');
            return { hidden: d.hidden, role: d.getAttribute('role') };
        });
        same(`${name}: ${a}, ${b}, ${c} opens the message box`, dialog, { hidden: false, role: 'alertdialog' });
        same(`${name}: the message box holds the focus`, await focused(page), 'message-ok');
        await page.press('Enter');
        same(`${name}: Enter closes it and the focus goes back`, [await messageHidden(page), await focused(page)],
             [true, 'repeat']);
    } else {
        same(`${name}: ${a}, ${b}, ${c} is spoken by the live region`, await textOf(page, 'announcer'),
             view.get('announcement'));
    }
}

async function runAxe(page, state) {
    await page.addScript(axe.source);
    const result = await page.evaluate(() => window.axe.run(document,
        { runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] }).then((r) => ({
        passes: r.passes.length,
        incomplete: r.incomplete.map((v) => v.id),
        violations: r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`),
    })));
    note(`axe ${state}: ${result.passes} rules passed, ${result.violations.length} violations, `
         + `${result.incomplete.length} to review${result.incomplete.length ? ` (${result.incomplete.join(', ')})` : ''}`);
    same(`axe finds no violation ${state}`, result.violations, []);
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

// ---- the checks, the same in every engine --------------------------------

// The texts of the desktop window, letter for letter, the keyboard alone,
// the audit at start and after a solve, and Wiederholen.
async function textsAndKeyboard(engine, browser, origin) {
    const page = await openPage(browser, origin + '/', desktop);
    // Every text of its form description (the close button's is left out on
    // the web: a page cannot close its browser tab) and of the message box.
    const ui = fs.readFileSync(formUi, 'utf8');
    const texts = [...ui.matchAll(/<string>([^<]+)<\/string>/g)].map((m) => m[1]
        .replace(/&amp;/g, '&').replace(/&lt;/g, '<').replace(/&gt;/g, '>'));
    const box = [golden.constants.get('messageTitle'), golden.constants.get('messageText')];
    const pageText = await page.evaluate(() => document.title + '\n' + document.body.textContent);
    const missing = [...texts, ...box, 'Lösen', 'Wiederholen'].filter((t) => !pageText.includes(t));
    same('every text of the desktop window is on the page', missing, []);
    same('the page is German', await page.evaluate(() => document.documentElement.lang), 'de');
    await runAxe(page, 'at start');

    // The keyboard alone: Tab goes a, b, c, Lösen; the focus shows.
    const order = [];
    for (let i = 0; i < 4; i++) {
        await page.press('Tab');
        order.push(await page.evaluate(() => document.activeElement.id || document.activeElement.getAttribute('aria-label')));
    }
    same('Tab reaches the three steppers and Lösen', order, ['Koeffizient a', 'Koeffizient b', 'Koeffizient c', 'solve']);
    const outline = await page.evaluate(() => getComputedStyle(document.getElementById('solve')).outlineStyle);
    check('the focused button shows its focus', outline !== 'none', outline);
    await page.chord('Shift', 'Tab');
    await page.chord('Shift', 'Tab');
    await page.press('ArrowUp'); // b = 2
    await page.press('Tab');
    for (let i = 0; i < 4; i++)
        await page.press('ArrowUp'); // c = 5
    same('the spin button tells its value', await page.evaluate(() => {
        const e = document.querySelector('#stepper-c .field');
        return [e.getAttribute('aria-valuenow'), e.getAttribute('aria-valuemin'), e.getAttribute('aria-valuemax')];
    }), ['5', String(least('c')), String(most('c'))]);
    await page.press('Tab');
    await page.press('Enter');
    await expectSolved(page, 'keyboard', 1, 2, 5);
    same('after Lösen the focus is on Wiederholen', await focused(page), 'repeat');
    await runAxe(page, 'solved');
    await page.press('Enter');
    same('Wiederholen starts over', [await shown(page), await textOf(page, 'status-discriminant'),
        await page.evaluate(() => document.querySelector('#stepper-c .field').textContent), await focused(page)],
        [{ p: '1', q: '1', discriminant: '?', x1: '?', x2: '?', 'status-root': '?', 'status-discriminant': 'unbekannt' },
         'unbekannt', '1', 'solve']);
    await expectCoreView(page, 'Wiederholen', golden.view([], 1, 2, 5, 'solve', 'repeat'));
    // Alt+W starts over too, as on the desktop: b to 3 (from the button,
    // back to the stepper of b), then Lösen and Alt+W.
    await page.chord('Shift', 'Tab');
    await page.chord('Shift', 'Tab');
    await page.press('ArrowUp');
    await page.press('ArrowUp');
    await page.press('Tab');
    await page.press('Tab');
    await page.press('Enter');
    same('Lösen at 1, 3, 1 by keys', await textOf(page, 'status-discriminant'), golden.row(1, 3, 1).sign);
    await page.chord('Alt', 'w');
    same('Alt+W starts over after a solve', [await textOf(page, 'status-discriminant'), await focused(page)], ['unbekannt', 'solve']);
    await closePage(page, 'keyboard');
}

// Hidden and edge triples, by keys, the mouse on the page's arrows and
// buttons, and touch on a phone and a tablet where the engine has touch.
// The ends of the ranges are the core's: least('b') and most('b') are
// b's least and greatest value.
const triples = [[least('a'), least('b'), least('c')], [least('a'), most('b'), least('c')], [1, 2, 1],
                 [least('a'), most('b'), most('c')], [least('a'), least('b'), most('c')], [25, 70, 49], [2, 5, 2],
                 [3, most('b'), 1], [97, most('b'), 3], [most('a'), least('b'), least('c')],
                 [most('a'), most('b'), most('c')], [49, 14, 1], [81, 36, 4]];
{
    let random = 20261216;
    const next = (letter) => {
        random = (random * 1103515245 + 12345) % 2147483648;
        return Math.max(least(letter), random % (most(letter) + 1));
    };
    for (let i = 0; i < 4; i++)
        triples.push([next('a'), next('b'), next('c')]);
}

async function triplesByKeys(engine, browser, origin) {
    const page = await openPage(browser, origin + '/', desktop);
    let before = [];
    for (const [a, b, c] of triples) {
        await keyTo(page, 'b', b);
        await keyTo(page, 'c', c);
        await keyTo(page, 'a', a);
        if (a > 1) {
            const g = golden.row(a, b, c);
            same(`${a}, ${b}, ${c}: the preview of p and q while a >= 2`,
                 [await page.evaluate(() => document.getElementById('multiplier').hidden),
                  await textOf(page, 'p'), await textOf(page, 'q')], [false, g.p, g.q]);
            await expectCoreView(page, `${a}, ${b}, ${c}: the preview`, golden.view(before, a, b, c));
        }
        await clickAt(page, '#solve');
        await expectSolved(page, 'keys', a, b, c, before);
        await clickAt(page, '#repeat');
        before = afterARepeat;
    }
    await closePage(page, 'keys');
}

async function mouse(engine, browser, origin) {
    const page = await openPage(browser, origin + '/', desktop);
    await clickTo(page, 'b', 5);
    await clickTo(page, 'c', 2);
    await clickTo(page, 'a', 2);
    await clickAt(page, '#solve');
    await expectSolved(page, 'mouse', 2, 5, 2);
    if (screenshotDir && engine === chromium)
        await page.screenshot(path.join(screenshotDir, 'screenshot-web-desktop.png'));
    await closePage(page, 'mouse');
}

// A phone: with a mobile device's touch screen where the engine emulates
// one, else the phone's size alone, worked by the mouse.
async function phoneSize(engine, browser, origin) {
    const page = await openPage(browser, origin + '/', phone);
    const touch = engine.can.touch;
    const layout = await layoutFacts(page);
    if (engine.can.mobile)
        same('phone: reflowed, every control at least 44 x 44, nothing wider than the screen', layout,
             { smallest: 44, overflow: false });
    else {
        cannot('phone: a mobile device with a coarse pointer', 'the engine\'s driver emulates only the size');
        same('phone size: reflowed, every control at least 44 x 44, nothing wider than the screen', layout,
             { smallest: 44, overflow: false });
    }
    if (!touch)
        cannot('touch taps', 'WebKitGTK\'s WebDriver has no touch input source; the phone is worked by mouse clicks');
    const how = touch ? 'touch' : 'phone by mouse';
    await clickTo(page, 'b', 5, touch);
    await clickTo(page, 'c', 2, touch);
    await clickTo(page, 'a', 2, touch);
    await clickAt(page, '#solve', touch);
    await expectSolved(page, how, 2, 5, 2);
    if (screenshotDir && engine === chromium)
        await page.screenshot(path.join(screenshotDir, 'screenshot-web-phone.png'), true);
    await clickAt(page, '#repeat', touch);
    await clickTo(page, 'c', 3, touch);
    await clickAt(page, '#solve', touch);
    await expectSolved(page, how, 1, 1, 3, afterARepeat);
    await closePage(page, 'phone');
}

async function tabletSize(engine, browser, origin) {
    if (!engine.can.mobile) {
        cannot('tablet: the reflowed layout', 'a tablet is told apart by its coarse pointer, which the engine\'s driver does not emulate');
        return;
    }
    const page = await openPage(browser, origin + '/', tablet);
    same('tablet: reflowed, every control at least 44 x 44', await layoutFacts(page), { smallest: 44, overflow: false });
    await clickTo(page, 'b', 7, true);
    await clickTo(page, 'c', 3, true);
    await clickTo(page, 'a', 2, true);
    await clickAt(page, '#solve', true);
    await expectSolved(page, 'tablet', 2, 7, 3);
    if (screenshotDir && engine === chromium)
        await page.screenshot(path.join(screenshotDir, 'screenshot-web-tablet.png'));
    await closePage(page, 'tablet');
}

// 200 % zoom of a 1280 x 800 window: 640 x 400 CSS pixels.
async function zoomed(engine, browser, origin) {
    const page = await openPage(browser, origin + '/', { width: 640, height: 400, deviceScaleFactor: 2 });
    const facts = await layoutFacts(page);
    same('200 % zoom: reflowed, nothing wider than the window', facts.overflow, false);
    await closePage(page, '200 % zoom');
}

// More contrast, and the system's forced colours: still no violation, and
// the fields keep a visible border.
async function mediaFeatures(engine, browser, origin) {
    for (const feature of [{ name: 'prefers-contrast', value: 'more' }, { name: 'forced-colors', value: 'active' }]) {
        if (!engine.can.media) {
            cannot(`${feature.name}: ${feature.value}`, 'the engine\'s driver cannot emulate media features');
            continue;
        }
        const page = await openPage(browser, origin + '/', desktop);
        await page.emulateMedia(feature.name, feature.value);
        same(`${feature.name}: ${feature.value} is in force`,
             await page.evaluate((query) => matchMedia(query).matches, `(${feature.name}: ${feature.value})`), true);
        same(`${feature.name}: ${feature.value} keeps the fields' borders`,
             await page.evaluate(() => getComputedStyle(document.querySelector('#stepper-a .field')).borderTopStyle), 'solid');
        await runAxe(page, `with ${feature.name}: ${feature.value}`);
        await closePage(page, feature.name);
    }
}

// The message box, open, before the audit.
async function messageBox(engine, browser, origin) {
    const page = await openPage(browser, origin + '/', desktop);
    await clickAt(page, '#solve');
    same('1, 1, 1: the message box opens with the focus on OK', await focused(page), 'message-ok');
    await page.press('Tab');
    same('Tab keeps the focus in the message box', await focused(page), 'message-ok');
    await page.chord('Shift', 'Tab');
    same('Shift+Tab keeps the focus in the message box', await focused(page), 'message-ok');
    await runAxe(page, 'with the message box open');
    if (screenshotDir && engine === chromium)
        await page.screenshot(path.join(screenshotDir, 'screenshot-web-message-box.png'));
    await clickAt(page, '#message-ok');
    same('OK closes it', await messageHidden(page), true);
    same('after OK the focus is back on Wiederholen', await focused(page), 'repeat');
    await page.press('Enter'); // Wiederholen
    await page.press('Enter'); // Lösen at 1, 1, 1 again
    same('the message box opens again', await focused(page), 'message-ok');
    await page.press('Escape');
    same('Escape closes it and the focus goes back', [await messageHidden(page), await focused(page)], [true, 'repeat']);
    await closePage(page, 'message box');
}

// Offline: one visit, then a reload with the server gone (and, where the
// engine can be switched offline, the browser offline too).
async function offline(engine, browser, server) {
    const page = await openPage(browser, server.origin + '/', desktop);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await page.reload(); // now under the service worker
    await page.waitFor('body.ready');
    const controlled = await page.evaluate(() => !!navigator.serviceWorker.controller);
    await server.close();
    if (engine.can.offline)
        await page.setOffline(true);
    else
        cannot('offline: the browser\'s own offline switch', 'not reachable through the engine\'s driver; the reload runs with the server gone');
    await page.reload();
    await page.waitFor('body.ready', 10000);
    await clickTo(page, 'b', 5);
    await clickTo(page, 'c', 2);
    await clickTo(page, 'a', 2);
    await clickAt(page, '#solve');
    check('offline: the reload is served by the service worker', controlled);
    await expectSolved(page, 'offline', 2, 5, 2);
    // An address of the site that was never kept opens the page.
    await page.goto(server.origin + '/kein/solcher/pfad');
    await page.waitFor('body.ready', 10000);
    same('offline: an unknown address of the site opens the page', await page.evaluate(() => location.pathname), '/');
    await closePage(page, 'offline');
}

// The decimal mark follows the browser's language: an English browser gets
// the full stop.
async function englishMark(engine) {
    const english = await engine.launch({ language: 'en-US' });
    const server = await serveSite();
    try {
        const page = await openPage(english, server.origin + '/', desktop);
        same('an English browser has an English language', await page.evaluate(() => navigator.language.slice(0, 2)), 'en');
        await clickTo(page, 'b', 5);
        await clickTo(page, 'c', 2);
        await clickTo(page, 'a', 2);
        await clickAt(page, '#solve');
        const g = golden.row(2, 5, 2);
        same('an English browser gets the full stop', [await textOf(page, 'x1'), await textOf(page, 'p')],
             [g.x1.replace(',', '.'), g.p.replace(',', '.')]);
        await closePage(page, 'English');
    } finally {
        await english.close();
        await server.close();
    }
}

// The one file a teacher hands out, opened from disk with no server
// running at all, offline: the table's texts for a few triples.
async function singleFile(engine, browser, file) {
    const page = await browser.newPage(desktop);
    if (engine.can.offline)
        await page.setOffline(true);
    await page.goto(pathToFileURL(path.resolve(file)).href);
    await page.waitFor('body.ready');
    let before = [];
    for (const [a, b, c] of [[2, 5, 2], [1, 1, 1], [25, 70, 49], [97, 100, 3]]) {
        await keyTo(page, 'b', b);
        await keyTo(page, 'c', c);
        await keyTo(page, 'a', a);
        await clickAt(page, '#solve');
        await expectSolved(page, 'the single file from disk', a, b, c, before);
        await clickAt(page, '#repeat');
        before = afterARepeat;
    }
    await closePage(page, 'the single file');
}

// ---- when the page cannot work -------------------------------------------

// What a region of the page's notices holds: its role, its text, how many
// notices went in (one: a screen reader hears it once), and whether it is
// in sight; and the template's text, from the page itself.
async function noticeFacts(page, region, template) {
    return page.evaluate((r, t) => {
        const element = document.getElementById(r);
        const box = element.firstElementChild && element.firstElementChild.getBoundingClientRect();
        return {
            role: element.getAttribute('role'),
            text: element.textContent,
            expected: document.getElementById(t).content.textContent,
            notices: element.children.length,
            focused: document.activeElement === element,
            inSight: !!box && box.width > 0 && box.height > 0 && box.top >= 0 && box.bottom <= window.innerHeight
                && box.left >= 0 && box.right <= window.innerWidth,
        };
    }, region, template);
}

// The start's texts, which nothing may change while the solver is away.
const startTexts = { p: '1', q: '1', discriminant: '?', x1: '?', x2: '?', 'status-root': '?', 'status-discriminant': 'unbekannt' };

// One way the solver fails, in a page: the failure is said at once, in an
// alert that stays one and, with no control in use, takes the focus; Lösen
// and the steppers take no input, and pressing them changes nothing.
//
// Firefox reports a blocked compilation as an error of the page, though
// nothing in the page is left uncaught; it is let through where the policy
// blocks it (engineReports).
async function expectFailureSaid(page, name, template, engineReports = null) {
    await page.waitFor('body.failed', 15000);
    const facts = await noticeFacts(page, 'failure', template);
    same(`${name}: the page says it cannot work, in an alert in sight that has the focus`,
         [facts.role, facts.text, facts.notices, facts.inSight, facts.focused], ['alert', facts.expected, 1, true, true]);
    await clickAt(page, '#solve');
    await page.focus('#stepper-b .field');
    await page.press('ArrowUp');
    same(`${name}: Lösen and the steppers are disabled and change nothing`, [await page.evaluate(() => [
        document.getElementById('solve').disabled, document.querySelector('#stepper-b .field').getAttribute('aria-disabled'),
        document.getElementById('failure').children.length]), await shown(page)], [[true, 'true', 1], startTexts]);
    same(`${name}: no error escapes the page`,
         (await page.pageErrors()).filter((error) => !(engineReports && engineReports.test(error))), []);
}

const solverFaults = [
    ['solver.wasm missing (404)', 'missing'],
    ['solver.wasm cut short', 'truncated'],
    ['solver.wasm served as the HTML page', 'html'],
    ['a solver that stops as it starts', 'stops'],
    ['a security policy without \'wasm-unsafe-eval\'', 'no-wasm-eval', /^Error: Content-Security-Policy: /],
];

async function solverFailures(engine, browser, origin) {
    for (const [name, fault, engineReports] of solverFaults) {
        const page = await browser.newPage(desktop);
        await page.goto(`${origin}/fault/${fault}/`);
        await expectFailureSaid(page, name, 'failure-notice', engineReports);
        if (picturesDir && engine === chromium)
            await page.screenshot(path.join(picturesDir, `web-failure-${fault}.png`));
        if (fault === 'missing') {
            // Its button reloads the page, which fails again in the same way.
            await clickAt(page, '#failure .reload');
            await page.waitFor('body.failed');
            same('Neu laden reloads the page', (await noticeFacts(page, 'failure', 'failure-notice')).notices, 1);
        }
        await page.close();
    }
    // On a phone, the form reflowed and longer than the screen, the notice
    // stays in sight at the screen's bottom edge.
    const page = await browser.newPage(phone);
    await page.goto(`${origin}/fault/missing/`);
    await expectFailureSaid(page, 'phone, solver.wasm missing', 'failure-notice');
    await page.close();
}

// A solver that comes late: a Lösen pressed meanwhile is told to wait and
// answered when the solver comes; without one, the page says after a few
// seconds that the solver is on its way.
async function lateSolver(engine, browser, server) {
    server.hold();
    let page = await browser.newPage(desktop);
    await page.goto(`${server.origin}/fault/held/`, { eager: true });
    await page.waitFor('#solve');
    await clickAt(page, '#solve');
    const waiting = await noticeFacts(page, 'loading', 'loading-notice');
    same('a Lösen before the solver: the page says it is on its way, in a status in sight',
         [waiting.role, waiting.text, waiting.notices, waiting.inSight, await shown(page)],
         ['status', waiting.expected, 1, true, startTexts]);
    server.release();
    await page.waitFor('body.ready');
    same('the solver come: the waiting Lösen is answered and the notice goes',
         [await focused(page), (await noticeFacts(page, 'loading', 'loading-notice')).notices], ['message-ok', 0]);
    same('a late solver: no error in the page', await page.pageErrors(), []);
    await page.close();

    server.hold();
    page = await browser.newPage(desktop);
    await page.goto(`${server.origin}/fault/held/`, { eager: true });
    await page.waitFor('#loading .notice', 15000);
    same('a late solver, nothing pressed: after a few seconds the page says it is on its way',
         [(await noticeFacts(page, 'loading', 'loading-notice')).notices, await page.evaluate(() => document.body.className)],
         [1, '']);
    if (picturesDir && engine === chromium)
        await page.screenshot(path.join(picturesDir, 'web-failure-late.png'));
    server.release();
    await page.waitFor('body.ready');
    same('the late solver come: the notice goes', (await noticeFacts(page, 'loading', 'loading-notice')).notices, 0);
    await page.close();
}

// A browser without WebAssembly, and one without JavaScript: the site and
// the single file say so. Without JavaScript the notice takes the form's
// place, first on a small phone's screen and in a size that reads there.
async function restrictedBrowsers(engine) {
    const smallPhone = { width: 320, height: 480, deviceScaleFactor: 2 };
    for (const [what, restriction] of [['without WebAssembly', { webAssembly: false }],
                                       ['without JavaScript', { scripts: false }]]) {
        const browser = await engine.launch({ language: 'de-DE', ...restriction });
        const server = await serveSite();
        try {
            const places = [['the site', `${server.origin}/`]];
            if (flags['single-file'])
                places.push(['the single file', pathToFileURL(path.resolve(flags['single-file'])).href]);
            for (const [where, url] of places) {
                const name = `${where} ${what}`;
                if (restriction.webAssembly === false) {
                    const page = await browser.newPage(desktop);
                    await page.goto(url);
                    await expectFailureSaid(page, name, 'no-webassembly-notice');
                    if (picturesDir && engine === chromium && where === 'the site')
                        await page.screenshot(path.join(picturesDir, 'web-failure-no-webassembly.png'));
                    await page.close();
                    continue;
                }
                const page = await browser.newPage(smallPhone);
                await page.goto(url);
                same(`${name}: the notice takes the form's place, at the top, readable`, await page.evaluate(() => {
                    const notice = document.getElementById('no-script');
                    const text = notice.querySelector('p');
                    return { form: getComputedStyle(document.getElementById('stage')).display,
                             top: notice.getBoundingClientRect().top < 100,
                             inWidth: notice.getBoundingClientRect().right <= window.innerWidth,
                             readable: parseFloat(getComputedStyle(text).fontSize) >= 16,
                             text: notice.textContent.includes('Diese Seite braucht JavaScript.') };
                }), { form: 'none', top: true, inWidth: true, readable: true, text: true });
                if (picturesDir && engine === chromium && where === 'the site')
                    await page.screenshot(path.join(picturesDir, 'web-without-javascript.png'));
                await page.close();
            }
        } finally {
            await browser.close();
            await server.close();
        }
    }
}

// The single file as a learning platform hands out an upload: in an
// <iframe sandbox="allow-scripts"> of a course page, and on its own under
// a sandboxing policy, each with an origin of its own and no storage; its
// own policy lets its inline parts run, and nothing else.
async function sandboxedSingleFile(engine, browser, origin) {
    for (const [name, url, frame] of [['in a sandboxed frame', '/sandboxed/', 'iframe'],
                                      ['under "sandbox allow-scripts"', '/single/quadratik.html', null]]) {
        const page = await browser.newPage(desktop);
        await page.goto(origin + url);
        if (frame)
            await page.enterFrame(frame);
        await page.waitFor('body.ready');
        same(`the single file ${name}: its style applies, in an origin of its own`, await page.evaluate(() =>
            [getComputedStyle(document.getElementById('stage')).display !== 'none', origin]), [true, 'null']);
        // Into the frame first, as a person would, so that its document has
        // the keys (WebKit gives them to the frame only once it is clicked).
        await clickAt(page, '#stepper-a .field');
        await keyTo(page, 'b', 5);
        await keyTo(page, 'c', 2);
        await keyTo(page, 'a', 2);
        await clickAt(page, '#solve');
        await expectSolved(page, `the single file ${name}`, 2, 5, 2);
        await closePage(page, `the single file ${name}`);
    }
}

// No page of the site broke its policy: first a page that does shows that
// the engine's reports reach the server, then none but those of the pages
// made to break it may be there.
async function policyKept(engine, browser, server) {
    const page = await browser.newPage(desktop);
    await page.goto(server.origin + '/csp-probe/');
    const probe = (report) => report.includes('/csp-probe/');
    for (let tries = 0; tries < 100 && !server.reports.some(probe); tries++)
        await new Promise((resolve) => setTimeout(resolve, 100));
    await page.close();
    check('the engine reports a broken security policy to the server', server.reports.some(probe),
          `${server.reports.length} reports`);
    same('no page of the site broke its security policy',
         server.reports.filter((r) => !probe(r) && !r.includes('/fault/no-wasm-eval/')), []);
}

// The message box scales with the window: at each size its share of the
// window is the same, a 4K screen at 100 % included, where the engine's
// window can be that large.
async function boxScales(engine, browser, origin) {
    const sizes = [[1280, 800], [1920, 1080]];
    if (engine.can.bigWindow)
        sizes.push([3840, 2160]);
    else
        cannot('the message box on a 4K screen', 'the engine\'s window lies on a screen of 1920 x 1200');
    const shares = [];
    for (const [width, height] of sizes) {
        const page = await browser.newPage({ width, height, deviceScaleFactor: 1 });
        await page.goto(origin + '/');
        await page.waitFor('body.ready');
        await clickAt(page, '#solve');
        shares.push(await page.evaluate(() => {
            const form = document.getElementById('form').getBoundingClientRect();
            const box = document.getElementById('message').getBoundingClientRect();
            const text = document.getElementById('message-text').getBoundingClientRect();
            return [box.width / form.width, box.height / form.height, text.height / form.height]
                .map((share) => Math.round(share * 100));
        }));
        if (picturesDir && engine === chromium && width === 3840)
            await page.screenshot(path.join(picturesDir, 'web-message-box-4k.png'));
        await closePage(page, `the message box at ${width} x ${height}`);
    }
    same('the message box keeps its share of the window at every size (width, height, its text, in %)',
         shares, sizes.map(() => shares[0]));
}

// The app: installable (Chromium says why not, if not), with its icons at
// the sizes it names, a maskable one and an id.
async function installable(engine, browser, origin) {
    const page = await openPage(browser, origin + '/', desktop);
    const manifest = await page.evaluate(async () => {
        const response = await fetch(document.querySelector('link[rel="manifest"]').href);
        const data = await response.json();
        const icons = await Promise.all(data.icons.filter((icon) => icon.type === 'image/png').map((icon) =>
            new Promise((resolve) => {
                const image = new Image();
                image.onload = () => resolve(`${icon.sizes} ${image.naturalWidth}x${image.naturalHeight} ${icon.purpose || 'any'}`);
                image.onerror = () => resolve(`${icon.sizes} unreadable`);
                image.src = new URL(icon.src, response.url).href;
            })));
        return { id: data.id, icons };
    });
    same('the manifest: an id, and each icon as large as it says, a maskable one among them',
         [manifest.id, manifest.icons.filter((icon) => !/^(\d+x\d+) \1 /.test(icon)),
          ['192x192', '512x512'].every((size) => manifest.icons.includes(`${size} ${size} any`)),
          manifest.icons.some((icon) => icon.endsWith(' maskable'))], ['./', [], true, true]);
    if (engine.installabilityErrors)
        same('Chromium finds the site installable as an app', await engine.installabilityErrors(page), []);
    await closePage(page, 'the manifest');
}

// A new version of the site: the page the old version's worker shows
// offers, once, to reload, and the reloaded page is the new one, with no
// offer; a first visit offers nothing.
async function newVersion(engine, browser) {
    const server = await serveSite();
    try {
        const page = await openPage(browser, server.origin + '/', desktop);
        await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
        await page.reload();
        await page.waitFor('body.ready');
        same('a first visit offers no new version', [await page.evaluate(() => !!navigator.serviceWorker.controller),
             (await noticeFacts(page, 'update', 'update-notice')).notices], [true, 0]);
        server.newVersion();
        await page.reload();
        await page.waitFor('#update .notice', 20000);
        const offer = await noticeFacts(page, 'update', 'update-notice');
        same('a new version, taken over by the worker, is offered once, in a status in sight',
             [offer.role, offer.text, offer.notices, offer.inSight], ['status', offer.expected, 1, true]);
        await clickAt(page, '#update .reload');
        await page.waitFor('body.ready');
        same('the offer reloads the page under the new version, which offers nothing',
             [await page.evaluate(() => caches.keys().then((names) => names.some((n) => n.endsWith('-next')))),
              (await noticeFacts(page, 'update', 'update-notice')).notices], [true, 0]);
        await closePage(page, 'a new version');
    } finally {
        await server.close();
    }
}

const parts = [
    ['texts and keyboard', textsAndKeyboard],
    ['triples by keys', triplesByKeys],
    ['mouse', mouse],
    ['phone', phoneSize],
    ['tablet', tabletSize],
    ['200 % zoom', zoomed],
    ['media features', mediaFeatures],
    ['message box', messageBox],
    ['the message box at every size', boxScales],
    ['the solver cannot be had', solverFailures],
    ['the app\'s manifest', installable],
];

// A part that fails by an exception fails that one check and lets the
// others run.
async function runPart(name, part) {
    try {
        await part();
    } catch (error) {
        check(`${name}: runs to its end`, false, error.stack || String(error));
    }
}

async function runEngine(engine) {
    report.inEngine(engine.name);
    const started = Date.now();
    const server = await serveSite();
    const browser = await engine.launch({ language: 'de-DE' });
    try {
        for (const [name, part] of parts)
            await runPart(name, () => part(engine, browser, server.origin));
        if (flags['single-file']) {
            await runPart('the single file from disk', () => singleFile(engine, browser, flags['single-file']));
            await runPart('the single file sandboxed', () => sandboxedSingleFile(engine, browser, server.origin));
        }
        await runPart('a late solver', () => lateSolver(engine, browser, server));
        await runPart('the security policy', () => policyKept(engine, browser, server));
        await runPart('a new version', () => newVersion(engine, browser));
        await runPart('offline', () => offline(engine, browser, server));
    } finally {
        await browser.close();
        await server.close();
    }
    await runPart('an English browser', () => englishMark(engine));
    await runPart('browsers without WebAssembly or JavaScript', () => restrictedBrowsers(engine));
    note(`${engine.name} took ${Math.round((Date.now() - started) / 1000)} s`);
}

// Time to interactive and bytes transferred on a first visit, the page
// beside a plain HTML page with the same pictures; reported, not judged,
// except that the whole page must stay within 1 MB. Chromium alone reports
// every response's transferred size.
async function measure() {
    report.inEngine('Chromium');
    const server = await serve(siteDir);
    const browser = await chromium.launch({ language: 'de-DE' });
    try {
        const figures = {};
        for (const [name, url, ready] of [['web edition', '/', 'body.ready'], ['plain page', '/plain/', 'body']]) {
            const context = await browser.browser.createBrowserContext();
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
            await page.goto(server.origin + url, { waitUntil: url === '/' ? 'domcontentloaded' : 'load' });
            await page.waitForSelector(ready, { polling: 'mutation' });
            const interactive = Date.now() - start;
            await page.waitForNetworkIdle({ idleTime: 300 });
            figures[name] = { interactive, bytes, files };
            await context.close();
        }
        for (const [name, f] of Object.entries(figures))
            note(`${name}: ${f.bytes} bytes in ${f.files} responses, interactive after ${Math.round(f.interactive)} ms`);
        check('the whole web edition is transferred in at most 1 MB', figures['web edition'].bytes <= 1000000,
              `${figures['web edition'].bytes} bytes`);
    } finally {
        await browser.close();
        await server.close();
    }
}

async function main() {
    for (const engine of chosen)
        await runEngine(engine);
    if (chosen.includes(chromium))
        await measure();
    report.inEngine('');
    report.finish();
}

main().catch((error) => report.finish(error));
