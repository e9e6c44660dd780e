// SPDX-License-Identifier: MIT
// The page's solver module answers every triple: for each triple of the
// steppers' ranges (the form core's constants, as form-events --constants
// writes them) the view the form core gives after the steps to it and Lösen, with ',' as the decimal mark, as the
// page asks for it (with load-solver.js's imports, here under Node). It
// prints the SHA-256 of all views in turn, so that two builds of the module
// (the one Emscripten links and the one wasm-opt makes of it for the site)
// can be told to answer alike.
//
//   node wasm-table.js SOLVER_WASM CORE_CONSTANTS
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const { entries } = require('./golden');

const decoder = new TextDecoder();
let memory = null;
const imports = {
    env: { emscripten_notify_memory_growth() {} },
    wasi_snapshot_preview1: {
        fd_write() { throw new Error('the solver wrote to standard error'); },
        fd_seek() { return 70; }, // ESPIPE
        fd_close() { return 0; },
        proc_exit(code) { throw new Error(`the solver ended with ${code}`); },
    },
};
const solver = new WebAssembly.Instance(new WebAssembly.Module(fs.readFileSync(process.argv[2])), imports).exports;
memory = solver.memory;
solver._initialize();

// The text the module returns: UTF-8, ended by a zero byte.
function text(address) {
    const all = new Uint8Array(memory.buffer);
    let end = address;
    while (all[end])
        end++;
    return decoder.decode(all.subarray(address, end));
}

// The steppers' ranges, the form core's.
const constants = entries(fs.readFileSync(process.argv[3], 'utf8'));
const least = (letter) => Number(constants.get(`min${letter.toUpperCase()}`));
const most = (letter) => Number(constants.get(`max${letter.toUpperCase()}`));

const code = (letter) => letter.charCodeAt(0);
solver.quadratik_set_decimal_mark(code(','));
const hash = crypto.createHash('sha256');
for (let a = least('a'); a <= most('a'); a++) {
    for (let b = least('b'); b <= most('b'); b++) {
        for (let c = least('c'); c <= most('c'); c++) {
            solver.quadratik_step(code('a'), a);
            solver.quadratik_step(code('b'), b);
            solver.quadratik_step(code('c'), c);
            hash.update(text(solver.quadratik_solve()));
            solver.quadratik_repeat();
        }
    }
}
console.log(hash.digest('hex'));
