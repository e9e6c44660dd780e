// SPDX-License-Identifier: MIT
// The page's behaviour: the same handlers as the desktop window's (steppers,
// Lösen, Wiederholen, the message box), with the solver compiled to
// WebAssembly (solver.js, solver.wasm) computing every number text.
'use strict';

(function () {
    const $ = (id) => document.getElementById(id);

    // ',' for a German browser, '.' for any other language.
    const decimalMark = /^de\b/i.test(navigator.language || '') ? ',' : '.';

    // A stepper: an ARIA spin button with its two arrow buttons. Up and Down
    // step by one, Page Up and Page Down by ten, Home and End jump to the
    // ends; each change runs the window's handler for that coefficient.
    class Stepper {
        constructor(root, onChange) {
            this.root = root;
            this.field = root.querySelector('[role="spinbutton"]');
            this.min = Number(this.field.getAttribute('aria-valuemin'));
            this.max = Number(this.field.getAttribute('aria-valuemax'));
            this.value = 1;
            this.enabled = true;
            this.onChange = onChange;
            this.repeatButtons(root.querySelector('.up'), 1);
            this.repeatButtons(root.querySelector('.down'), -1);
            this.field.addEventListener('keydown', (event) => this.key(event));
        }

        // A pressed arrow steps once, and again and again while held, as
        // the desktop's arrow buttons do.
        repeatButtons(button, step) {
            let timer = null;
            const stop = () => { clearTimeout(timer); timer = null; };
            button.addEventListener('pointerdown', (event) => {
                if (!this.enabled || event.button !== 0)
                    return;
                event.preventDefault();
                this.field.focus();
                this.stepBy(step);
                const again = (delay) => { timer = setTimeout(() => { this.stepBy(step); again(50); }, delay); };
                again(400);
            });
            for (const end of ['pointerup', 'pointerleave', 'pointercancel'])
                button.addEventListener(end, stop);
        }

        key(event) {
            if (!this.enabled)
                return;
            const steps = { ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10 };
            if (event.key in steps)
                this.stepBy(steps[event.key]);
            else if (event.key === 'Home')
                this.set(this.min);
            else if (event.key === 'End')
                this.set(this.max);
            else
                return;
            event.preventDefault();
        }

        stepBy(step) {
            this.set(Math.min(this.max, Math.max(this.min, this.value + step)));
        }

        set(value) {
            if (value === this.value)
                return;
            this.value = value;
            this.show();
            this.onChange(value);
        }

        show() {
            this.field.textContent = String(this.value);
            this.field.setAttribute('aria-valuenow', String(this.value));
        }

        setEnabled(enabled) {
            this.enabled = enabled;
            this.root.classList.toggle('disabled', !enabled);
            this.field.setAttribute('aria-disabled', String(!enabled));
            for (const button of this.root.querySelectorAll('button'))
                button.disabled = !enabled;
        }
    }

    function startPage(solver) {
        solver._quadratik_set_decimal_mark(decimalMark.charCodeAt(0));
        const call = (name, a, b, c) => solver.UTF8ToString(solver['_quadratik_' + name](a, b, c)).split('\t');

        const text = (id, value) => { $(id).textContent = value; };
        const panel = (index, value) => text('panel' + index, value);

        const steppers = {};
        const coefficients = () => [steppers.a.value, steppers.b.value, steppers.c.value];

        // p and q with two digits and four places on the "p =" and "q ="
        // lines; in the box of b/a and c/a with four digits and two places.
        function previewPQ() {
            const [p, q, p4d2, q4d2] = call('preview', ...coefficients());
            text('label10', p);
            text('label11', q);
            text('label15', p4d2);
            text('label16', q4d2);
        }

        steppers.a = new Stepper($('stepper-a'), (a) => {
            text('label7', String(a));
            panel(1, String(a));
            const multiplier = a > 1;
            $('multiplier').hidden = !multiplier;
            if (multiplier)
                previewPQ();
        });
        steppers.b = new Stepper($('stepper-b'), (b) => {
            text('label8', String(b));
            text('label10', String(b));
            panel(3, String(b));
        });
        steppers.c = new Stepper($('stepper-c'), (c) => {
            text('label9', String(c));
            text('label11', String(c));
            panel(5, String(c));
        });

        const solveButton = $('solve');
        const repeatButton = $('repeat');
        const announcer = $('announcer');

        function setInputEnabled(enabled) {
            solveButton.disabled = !enabled;
            repeatButton.disabled = enabled;
            for (const stepper of Object.values(steppers))
                stepper.setEnabled(enabled);
        }

        function solve() {
            setInputEnabled(false);
            // The focus goes on to the next button, as on the desktop.
            repeatButton.focus();
            const [integerPath, p, q, sign, nonNegative, root, x1, x2] = call('solve', ...coefficients());
            if (integerPath === '0') {
                text('label10', p);
                text('label11', q);
                text('label15', p);
                text('label16', q);
            }
            panel(13, sign);
            if (nonNegative !== '1') {
                messageBox.open();
                return;
            }
            text('label12', sign);
            panel(7, root);
            text('label13', x1);
            panel(9, x1);
            text('label14', x2);
            panel(11, x2);
            announcer.textContent = `${sign}, Wurzelausdruck ${root}, x1 = ${x1}, x2 = ${x2}`;
        }

        function repeat() {
            setInputEnabled(true);
            solveButton.focus();
            $('multiplier').hidden = true;
            for (const stepper of Object.values(steppers)) {
                stepper.value = 1;
                stepper.show();
            }
            for (const id of ['label7', 'label8', 'label9', 'label10', 'label11'])
                text(id, '1');
            for (const id of ['label12', 'label13', 'label14', 'label15', 'label16'])
                text(id, '?');
            for (const index of [1, 3, 5])
                panel(index, '1');
            for (const index of [7, 9, 11])
                panel(index, '?');
            panel(13, 'unbekannt');
            announcer.textContent = '';
        }

        solveButton.addEventListener('click', solve);
        repeatButton.addEventListener('click', repeat);
        // Alt+W starts over, as on the desktop.
        document.addEventListener('keydown', (event) => {
            if (event.altKey && !event.ctrlKey && (event.key === 'w' || event.key === 'W') && !repeatButton.disabled
                && $('message').hidden) {
                event.preventDefault();
                repeat();
            }
        });
        document.body.classList.add('ready');
    }

    // The message box: a modal alert dialog that takes the focus to its OK
    // button and, when closed, gives it back to where it was.
    const messageBox = {
        returnTo: null,
        open() {
            const dialog = $('message');
            this.returnTo = document.activeElement;
            $('stage').inert = true;
            dialog.hidden = false;
            $('message-ok').focus();
        },
        close() {
            $('message').hidden = true;
            $('stage').inert = false;
            if (this.returnTo)
                this.returnTo.focus();
        },
    };
    $('message-ok').addEventListener('click', () => messageBox.close());
    $('message').addEventListener('keydown', (event) => {
        if (event.key === 'Escape') {
            event.preventDefault();
            messageBox.close();
        } else if (event.key === 'Tab') {
            // The OK button is the dialog's only control: the focus stays.
            event.preventDefault();
        }
    });

    // The designed 742 x 412 window, scaled to fit a wide screen; a narrow
    // or touch screen gets the reflowed layout from the style sheet.
    const designed = { width: 742, height: 412 };
    const wide = window.matchMedia('(min-width: 760px) and (not (pointer: coarse))');
    function fit() {
        const stage = $('stage');
        if (!wide.matches) {
            stage.style.removeProperty('--scale');
            return;
        }
        const scale = Math.min(window.innerWidth / designed.width, window.innerHeight / designed.height);
        stage.style.setProperty('--scale', String(Math.max(1, Math.floor(scale * 100) / 100)));
    }
    window.addEventListener('resize', fit);
    wide.addEventListener('change', fit);
    fit();

    // Every file is kept for offline use once the page has been seen.
    if ('serviceWorker' in navigator)
        navigator.serviceWorker.register('sw.js');

    createSolver().then(startPage);
})();
