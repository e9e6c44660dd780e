// SPDX-License-Identifier: MIT
// The page's behaviour: the browser's side of the desktop window (its
// steppers, buttons and message box, the layout and the focus). What each
// element shows, the steppers' ranges and which controls take input come
// from the form core, compiled to WebAssembly with the solver (solver.js,
// solver.wasm): the page hands it each event and writes the view it returns.
'use strict';

(function () {
    const $ = (id) => document.getElementById(id);

    // ',' for a German browser, '.' for any other language.
    const decimalMark = /^de\b/i.test(navigator.language || '') ? ',' : '.';

    // The element that shows each field of the core's view, by the field's
    // key; the steppers show the fields a, b and c.
    const places = {
        aLine: 'a-line', bLine: 'b-line', cLine: 'c-line', p: 'p', q: 'q', sign: 'discriminant',
        x1: 'x1', x2: 'x2', fractionB: 'fraction-b', fractionC: 'fraction-c',
        statusA: 'status-a', statusB: 'status-b', statusC: 'status-c', statusRoot: 'status-root',
        statusX1: 'status-x1', statusX2: 'status-x2', statusSign: 'status-discriminant',
    };
    const letters = ['a', 'b', 'c'];
    const capital = (letter) => letter.toUpperCase();

    // Only a text that changes is written, so that nothing is announced
    // that did not change.
    function write(element, text) {
        if (element.textContent !== text)
            element.textContent = text;
    }

    // A stepper: an ARIA spin button with its two arrow buttons. Up and Down
    // step by one, Page Up and Page Down by ten, Home and End jump to the
    // ends; each step is handed on, and what the stepper shows comes back
    // through show().
    class Stepper {
        constructor(root, range, onStep) {
            this.root = root;
            this.field = root.querySelector('[role="spinbutton"]');
            this.min = range.min;
            this.max = range.max;
            this.field.setAttribute('aria-valuemin', String(this.min));
            this.field.setAttribute('aria-valuemax', String(this.max));
            this.value = null; // until the core's view shows it
            this.enabled = true;
            this.onStep = onStep;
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
            if (value !== this.value)
                this.onStep(value);
        }

        // The position and its text, as the core's view gives them.
        show(value, text) {
            this.value = value;
            write(this.field, text);
            if (this.field.getAttribute('aria-valuenow') !== String(value))
                this.field.setAttribute('aria-valuenow', String(value));
        }

        setEnabled(enabled) {
            if (enabled === this.enabled)
                return;
            this.enabled = enabled;
            this.root.classList.toggle('disabled', !enabled);
            this.field.setAttribute('aria-disabled', String(!enabled));
            for (const button of this.root.querySelectorAll('button'))
                button.disabled = !enabled;
        }
    }

    function startPage(core) {
        core._quadratik_set_decimal_mark(decimalMark.charCodeAt(0));
        // The core answers in lines of a key, a tab and a value.
        const entries = (pointer) => new Map(core.UTF8ToString(pointer).split('\n').filter((line) => line)
            .map((line) => [line.slice(0, line.indexOf('\t')), line.slice(line.indexOf('\t') + 1)]));
        const constants = entries(core._quadratik_constants());
        write($('message-title'), constants.get('messageTitle'));
        write($('message-text'), constants.get('messageText'));

        const solveButton = $('solve');
        const repeatButton = $('repeat');
        const steppers = {};

        // The view of one event: its texts and state, then the focus where
        // the event leaves it, then what the event brings once, the
        // sentence for the live region or the message box.
        function act(view, focus) {
            solveButton.disabled = view.get('solveEnabled') !== '1';
            repeatButton.disabled = view.get('repeatEnabled') !== '1';
            for (const letter of letters) {
                steppers[letter].setEnabled(view.get('steppersEnabled') === '1');
                steppers[letter].show(Number(view.get('stepper' + capital(letter))), view.get(letter));
            }
            $('multiplier').hidden = view.get('fractionBox') !== '1';
            for (const [key, id] of Object.entries(places))
                write($(id), view.get(key));
            if (focus)
                focus.focus();
            write($('announcer'), view.get('announcement'));
            if (view.get('messageBox') === '1')
                messageBox.open();
        }

        for (const letter of letters) {
            const range = { min: Number(constants.get('min' + capital(letter))),
                            max: Number(constants.get('max' + capital(letter))) };
            steppers[letter] = new Stepper($('stepper-' + letter), range,
                (value) => act(entries(core._quadratik_step(letter.charCodeAt(0), value))));
        }
        act(entries(core._quadratik_view()));

        // The focus goes on to the next button, as on the desktop.
        const solve = () => act(entries(core._quadratik_solve()), repeatButton);
        const repeat = () => act(entries(core._quadratik_repeat()), solveButton);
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
