// SPDX-License-Identifier: MIT
// Loads the solver module as early as the page begins, in parallel with
// everything else, so that it is ready by the time the page is: the
// WebAssembly streamed from the server and compiled as it arrives, or, in
// the single file, compiled from the base64 text of the element
// solver-wasm; then instantiated by solver.js's createSolver. app.js takes
// the module from solverReady.
'use strict';

var solverReady = (function () {
    function compile() {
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
    }
    const compiled = compile();
    return createSolver({
        instantiateWasm(imports, receive) {
            compiled.then((module) => WebAssembly.instantiate(module, imports)
                .then((instance) => receive(instance, module)));
            return {};
        },
    });
})();
