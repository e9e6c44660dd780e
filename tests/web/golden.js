// SPDX-License-Identifier: MIT
// What the page must show, from the native build: solver-table's line of
// each triple, and the native form core's view after a sequence of events
// (form-events), both read once.
'use strict';

const { execFileSync } = require('child_process');

// Lines of a key, a tab and a value, by key.
function entries(text) {
    return new Map(text.split('\n').filter((line) => line)
        .map((line) => [line.slice(0, line.indexOf('\t')), line.slice(line.indexOf('\t') + 1)]));
}

class Golden {
    constructor(nativeTable, nativeForm) {
        this.nativeForm = nativeForm;
        // a, b, c, sign, root, x1, x2, p, q with ',' as the mark.
        this.lines = new Map();
        for (const line of execFileSync(nativeTable, { maxBuffer: 1 << 28 }).toString().split('\n')) {
            const fields = line.split('\t');
            if (fields.length === 9)
                this.lines.set(fields.slice(0, 3).join(','), fields);
        }
        this.constants = this.formEvents(['--constants']);
        // Which control of the form description shows each field, by key.
        this.fields = this.formEvents(['--fields']);
    }

    row(a, b, c) {
        const [, , , sign, root, x1, x2, p, q] = this.lines.get(`${a},${b},${c}`);
        return { sign, root, x1, x2, p, q };
    }

    formEvents(args) {
        return entries(execFileSync(this.nativeForm, args).toString());
    }

    // The core's view after the events before, b, c and a stepped in that
    // order, each once to its value, then the commands: what the page must
    // show after the same steps, whichever way (keys, clicks, taps) they
    // were made.
    view(before, a, b, c, ...commands) {
        return this.formEvents([...before, `b=${b}`, `c=${c}`, `a=${a}`, ...commands]);
    }

    // The texts the page shows after Lösen at a, b, c, by element id, from
    // the table's row: on the integer path (a = 1) p and q stay b and c;
    // a negative discriminant leaves the results unknown.
    solvedTexts(a, b, c, mark = ',') {
        const g = this.row(a, b, c);
        const negative = g.sign === 'negativ';
        const m = (text) => (mark === ',' ? text : text.replace(/,/g, mark));
        return {
            p: a === 1 ? String(b) : m(g.p),
            q: a === 1 ? String(c) : m(g.q),
            discriminant: negative ? '?' : g.sign,
            x1: negative ? '?' : m(g.x1),
            x2: negative ? '?' : m(g.x2),
            'status-root': negative ? '?' : m(g.root),
            'status-discriminant': g.sign,
        };
    }
}

// A page that has started over once: the status panels of x1 and x2 show
// "?" there, where the start shows nothing.
const afterARepeat = ['solve', 'repeat'];

module.exports = { Golden, entries, afterARepeat };
