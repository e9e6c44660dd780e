// SPDX-License-Identifier: MIT
// The checks' tally: each check prints one line, "ok" or "FAILED" with what
// was seen, and the run ends with "N passed, N failed". A check can be
// marked as not possible in an engine, which is said, never counted.
'use strict';

let passed = 0;
let failed = 0;
let prefix = '';

// The engine the following checks run in, printed before each.
function inEngine(name) {
    prefix = name ? `[${name}] ` : '';
}

function check(name, ok, detail) {
    if (ok) {
        passed++;
        console.log(`ok      ${prefix}${name}`);
    } else {
        failed++;
        console.log(`FAILED  ${prefix}${name}${detail ? `\n        ${detail}` : ''}`);
    }
    return ok;
}

// Objects compare by their keys and values, in whatever order a driver
// hands the keys back (WebDriver does not keep it).
function canonical(value) {
    if (Array.isArray(value))
        return value.map(canonical);
    if (value && typeof value === 'object')
        return Object.fromEntries(Object.keys(value).sort().map((key) => [key, canonical(value[key])]));
    return value;
}

function same(name, actual, expected) {
    const ok = JSON.stringify(canonical(actual)) === JSON.stringify(canonical(expected));
    return check(name, ok, ok ? '' : `got ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

// What an engine cannot do, and so is not checked in it.
function cannot(what, why) {
    console.log(`not run ${prefix}${what}: ${why}`);
}

function note(text) {
    console.log(`        ${prefix}${text}`);
}

function failures() {
    return failed;
}

// The closing line; the exit code says whether anything failed.
function finish(extraFailure) {
    if (extraFailure) {
        failed++;
        console.log(`FAILED  ${prefix}${extraFailure.stack || extraFailure}`);
    }
    console.log(`${passed} passed, ${failed} failed`);
    process.exit(failed ? 1 : 0);
}

module.exports = { canonical, inEngine, check, same, cannot, note, failures, finish };
