// SPDX-License-Identifier: MIT
// Loads the solver module as the page begins, before its style sheet and its
// other scripts, in parallel with everything else: the WebAssembly streamed
// from the server and compiled as it arrives, or, in the single file,
// compiled from the base64 text of the element solver-wasm. The module is a
// reactor in WASI's sense (web/CMakeLists.txt): it is instantiated here with
// the few imports it asks for, and its start-up runs in _initialize().
// app.js takes the solver from solverReady: each call hands the form core an
// event and returns the view it answers, as text. When the solver cannot be
// had (no WebAssembly in the browser, a file that is missing, cut short or
// not WebAssembly at all, a security policy that forbids compiling it, a
// start that fails), solverReady is rejected, and app.js says so on the
// page; an error without WebAssembly is marked noWebAssembly.
'use strict';

var solverReady = (function () {
    function compile() {
        if (typeof WebAssembly !== 'object')
            return Promise.reject(Object.assign(new Error('this browser runs no WebAssembly'), { noWebAssembly: true }));
        const inline = document.getElementById('solver-wasm');
        if (inline) {
            const text = atob(inline.textContent.trim());
            const bytes = new Uint8Array(text.length);
            for (let i = 0; i < text.length; i++)
                bytes[i] = text.charCodeAt(i);
            return WebAssembly.compile(bytes);
        }
        // A server that does not call it application/wasm still gets it
        // compiled, from a whole download.
        const whole = () => fetch('solver.wasm').then((response) => {
            if (!response.ok)
                throw new Error(`solver.wasm: the server answered ${response.status}`);
            return response.arrayBuffer();
        }).then((bytes) => WebAssembly.compile(bytes));
        return WebAssembly.compileStreaming ? WebAssembly.compileStreaming(fetch('solver.wasm')).catch(whole) : whole();
    }

    let memory = null;
    const decoder = new TextDecoder();
    // The module's memory as bytes, taken afresh each time: a growth of the
    // memory replaces its buffer.
    const bytes = () => new Uint8Array(memory.buffer);
    // The text the module returns: UTF-8, ended by a zero byte.
    function text(address) {
        const all = bytes();
        let end = address;
        while (all[end])
            end++;
        return decoder.decode(all.subarray(address, end));
    }

    const imports = {
        env: {
            emscripten_notify_memory_growth() {},
        },
        // The C library's side of the system: only standard error is ever
        // written to (a failed assertion in MPFR before it aborts), and it
        // goes to the console; there is no file to seek in or close.
        wasi_snapshot_preview1: {
            fd_write(fd, pieces, count, written) {
                const view = new DataView(memory.buffer);
                let total = 0;
                let message = '';
                for (let i = 0; i < count; i++) {
                    const start = view.getUint32(pieces + 8 * i, true);
                    const length = view.getUint32(pieces + 8 * i + 4, true);
                    message += decoder.decode(bytes().subarray(start, start + length));
                    total += length;
                }
                console.error(message);
                view.setUint32(written, total, true);
                return 0;
            },
            fd_seek() { return 70; }, // ESPIPE
            fd_close() { return 0; },
            proc_exit(code) { throw new Error(`the solver ended with ${code}`); },
        },
    };

    const ready = compile().then((module) => WebAssembly.instantiate(module, imports)).then((instance) => {
        const solver = instance.exports;
        memory = solver.memory;
        solver._initialize();
        return {
            setDecimalMark: (mark) => solver.quadratik_set_decimal_mark(mark.charCodeAt(0)),
            view: () => text(solver.quadratik_view()),
            step: (letter, value) => text(solver.quadratik_step(letter.charCodeAt(0), value)),
            solve: () => text(solver.quadratik_solve()),
            repeat: () => text(solver.quadratik_repeat()),
        };
    });
    // app.js, at the page's end, takes the failure up; until then it is
    // not an unhandled one.
    ready.catch(() => {});
    return ready;
})();
