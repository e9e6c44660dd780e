// SPDX-License-Identifier: MIT
// Begins compiling the solver's WebAssembly as early as the page begins, in
// parallel with everything else: streamed from the server as it arrives,
// or, in the single file, from the base64 text of the element solver-wasm.
// app.js instantiates the compiled module (solverWasm) once solver.js is
// there.
'use strict';

var solverWasm = (function () {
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
    return WebAssembly.compileStreaming(fetch('solver.wasm'))
        .catch(() => fetch('solver.wasm').then((response) => response.arrayBuffer())
            .then((bytes) => WebAssembly.compile(bytes)));
})();
