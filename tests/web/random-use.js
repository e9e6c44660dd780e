// SPDX-License-Identifier: MIT
// Random use of the web edition in Chromium: key presses, mouse clicks and
// touch taps chosen by a seeded generator, and after every action the page
// is checked: each stepper's value within its range and shown as its text,
// after every Lösen the native table's texts for that triple, the focus
// inside the message box while it is open, and no error in the page. A
// failing run prints its seed; the same seed plays the same run again.
//
//   node random-use.js SITE_DIR NATIVE_SOLVER_TABLE NATIVE_FORM_EVENTS [--seed=N] [--actions=N]
'use strict';

const report = require('./report');
const { canonical, check, note } = report;
const { Golden } = require('./golden');
const { serve } = require('./server');
const { chromium } = require('./drivers/chromium');

const flags = Object.fromEntries(process.argv.slice(2).filter((a) => a.startsWith('--'))
    .map((a) => [a.slice(2, a.indexOf('=')), a.slice(a.indexOf('=') + 1)]));
const [siteDir, nativeTable, nativeForm] = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const seed = flags.seed !== undefined ? Number(flags.seed) >>> 0 : (Date.now() ^ (process.pid << 16)) >>> 0;
const actionCount = Number(flags.actions || 2000);
const golden = new Golden(nativeTable, nativeForm);

// mulberry32: a small generator whose whole state is the seed.
function generator(state) {
    return () => {
        state = (state + 0x6D2B79F5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}
const random = generator(seed);
const pick = (list) => list[Math.floor(random() * list.length)];

// Keys go to whatever has the focus; clicks and taps to a control's place,
// when it can be seen.
const keys = ['ArrowUp', 'ArrowUp', 'ArrowDown', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End',
              'Tab', 'Tab', 'Shift+Tab', 'Enter', 'Enter', ' ', 'Escape', 'Alt+w'];
const targets = ['#stepper-a .up', '#stepper-a .down', '#stepper-b .up', '#stepper-b .down',
                 '#stepper-c .up', '#stepper-c .down', '#stepper-a .field', '#solve', '#solve', '#repeat',
                 '#repeat', '#message-ok'];

// What the page shows that the checks look at, in one call.
function state(page) {
    return page.evaluate((selectors) => {
        const steppers = {};
        for (const letter of ['a', 'b', 'c']) {
            const field = document.querySelector(`#stepper-${letter} .field`);
            steppers[letter] = { value: Number(field.getAttribute('aria-valuenow')), text: field.textContent,
                                 min: Number(field.getAttribute('aria-valuemin')),
                                 max: Number(field.getAttribute('aria-valuemax')) };
        }
        const texts = {};
        for (const id of ['p', 'q', 'discriminant', 'x1', 'x2', 'status-root', 'status-discriminant'])
            texts[id] = document.getElementById(id).textContent;
        const dialog = document.getElementById('message');
        const visible = selectors.filter((s) => {
            const element = document.querySelector(s);
            return element && element.offsetParent !== null && !element.closest('[inert]');
        });
        return { steppers, texts, solveEnabled: !document.getElementById('solve').disabled,
                 dialogOpen: !dialog.hidden, focusInDialog: dialog.contains(document.activeElement),
                 announcement: document.getElementById('announcer').textContent, visible };
    }, targets);
}

async function act(page, action) {
    if (action.key === 'Shift+Tab')
        await page.chord('Shift', 'Tab');
    else if (action.key === 'Alt+w')
        await page.chord('Alt', 'w');
    else if (action.key)
        await page.press(action.key);
    else if (action.tap)
        await page.tap(action.tap);
    else
        await page.click(action.click);
}

const describe = (action) => (action.key ? `key ${action.key}` : action.tap ? `tap ${action.tap}` : `click ${action.click}`);

async function main() {
    console.log(`random use: seed ${seed}, ${actionCount} actions (replay with --seed=${seed})`);
    const server = await serve(siteDir);
    const browser = await chromium.launch({ language: 'de-DE' });
    let failedAt = null;
    let solves = 0;
    const counts = { key: 0, click: 0, tap: 0 };
    try {
        const page = await browser.newPage({ width: 1280, height: 800, deviceScaleFactor: 1, hasTouch: true });
        await page.goto(server.origin + '/');
        await page.waitFor('body.ready');
        let before = await state(page);
        const recent = [];
        for (let i = 0; i < actionCount && failedAt === null; i++) {
            const kind = random();
            let action;
            if (kind < 0.5 || before.visible.length === 0)
                action = { key: pick(keys) };
            else if (kind < 0.8)
                action = { click: pick(before.visible) };
            else
                action = { tap: pick(before.visible) };
            counts[action.key ? 'key' : action.tap ? 'tap' : 'click']++;
            recent.push(describe(action));
            if (recent.length > 12)
                recent.shift();
            await act(page, action);
            const after = await state(page);

            const problems = [];
            for (const [letter, s] of Object.entries(after.steppers)) {
                if (!(Number.isInteger(s.value) && s.value >= s.min && s.value <= s.max))
                    problems.push(`${letter} = ${s.value} is outside ${s.min} to ${s.max}`);
                if (s.text !== String(s.value))
                    problems.push(`the stepper of ${letter} shows ${JSON.stringify(s.text)} at ${s.value}`);
            }
            if (before.solveEnabled && !after.solveEnabled) {
                // Lösen: the shown texts are the table's row.
                solves++;
                const { a, b, c } = Object.fromEntries(Object.entries(after.steppers).map(([k, s]) => [k, s.value]));
                const expected = golden.solvedTexts(a, b, c);
                // At a = 1 Lösen leaves p and q as the steps left them: b
                // and c, or an earlier preview when a came back to 1.
                if (a === 1)
                    Object.assign(expected, { p: before.texts.p, q: before.texts.q });
                if (JSON.stringify(canonical(after.texts)) !== JSON.stringify(canonical(expected)))
                    problems.push(`Lösen at ${a}, ${b}, ${c} shows ${JSON.stringify(after.texts)}, the table ${JSON.stringify(expected)}`);
                const row = golden.row(a, b, c);
                if (row.sign === 'negativ') {
                    if (!after.dialogOpen)
                        problems.push(`Lösen at ${a}, ${b}, ${c} opened no message box`);
                } else if (after.announcement !== golden.view([], a, b, c, 'solve').get('announcement'))
                    problems.push(`Lösen at ${a}, ${b}, ${c} announced ${JSON.stringify(after.announcement)}`);
            }
            if (after.dialogOpen && !after.focusInDialog)
                problems.push('the message box is open but the focus is outside it');
            const errors = await page.pageErrors();
            if (errors.length)
                problems.push(`page errors: ${errors.join('; ')}`);
            if (problems.length) {
                failedAt = i + 1;
                check(`random use: action ${i + 1} (${describe(action)})`, false,
                      `${problems.join('\n        ')}\n        the last actions: ${recent.join(', ')}`);
            }
            before = after;
        }
        await page.close();
    } finally {
        await browser.close();
        await server.close();
    }
    note(`${counts.key} key presses, ${counts.click} clicks, ${counts.tap} taps; ${solves} times Lösen`);
    if (failedAt === null) {
        check(`random use: ${actionCount} actions keep every value in its range, show the table's row after `
              + 'each Lösen, hold the focus in the message box and raise no page error', true);
        check('random use: Lösen was pressed at least ten times', solves >= 10, `${solves} times`);
    } else {
        console.log(`random use failed with seed ${seed}: replay with --seed=${seed}`);
    }
    report.finish();
}

main().catch((error) => {
    console.log(`random use failed with seed ${seed}: replay with --seed=${seed}`);
    report.finish(error);
});
