// SPDX-License-Identifier: MIT
// The page's behaviour: the browser's side of the desktop window (its
// steppers, buttons and message box, the layout and the focus). What each
// element shows, the steppers' ranges and which controls take input come
// from the form core, compiled to WebAssembly with the solver (solver.wasm,
// loaded by load-solver.js): the page hands it each event and writes the
// view it returns into the elements that name the view's field (data-view). The core's
// start and constants are in the page itself, so that it answers from its
// first paint; events that come before the core wait for it.
'use strict';

(function () {
    const $ = (id) => document.getElementById(id);

    // ',' for a German browser, '.' for any other language.
    const decimalMark = /^de\b/i.test(navigator.language || '') ? ',' : '.';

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

    // The message box: a modal alert dialog that takes the focus to its OK
    // button and, when closed, gives it back to where it was. The page
    // behind it takes no pointer input meanwhile (the style sheet's
    // body.modal), its keys stay in the box (below), and aria-modal hides
    // the page from a screen reader. The page is not made inert: Chromium
    // keeps a control that was inert as unavailable for a screen reader
    // after its inertness is lifted (it sends no change of state), so the
    // button the focus went back to was announced as "ausgegraut".
    const messageBox = {
        returnTo: null,
        open() {
            this.returnTo = document.activeElement;
            document.body.classList.add('modal');
            $('message').hidden = false;
            $('message-ok').focus();
        },
        close() {
            $('message').hidden = true;
            document.body.classList.remove('modal');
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
    // Whatever moves the focus while the box is open, it comes back to OK:
    // WebKitGTK reports Shift+Tab as an "Unidentified" key (X's
    // ISO_Left_Tab), which the handler above cannot tell from others.
    document.addEventListener('focusin', (event) => {
        if (!$('message').hidden && !$('message').contains(event.target))
            $('message-ok').focus();
    });
    // A click or tap beside the box would take the focus from OK to nothing.
    document.addEventListener('mousedown', (event) => {
        if (!$('message').hidden && !$('message').contains(event.target))
            event.preventDefault();
    }, true);

    // The core answers in lines of a key, a tab and a value.
    const entries = (text) => new Map(text.split('\n').filter((line) => line)
        .map((line) => [line.slice(0, line.indexOf('\t')), line.slice(line.indexOf('\t') + 1)]));

    // The form core's start and constants, which the build wrote into the
    // page, so that it shows the start and takes input from its first
    // paint; the core itself follows from WebAssembly.
    const constants = entries($('core-constants').textContent);
    write($('message-title'), constants.get('messageTitle'));
    write($('message-text'), constants.get('messageText'));

    const solveButton = $('solve');
    const repeatButton = $('repeat');
    const steppers = {};
    const places = [...document.querySelectorAll('[data-view]')].filter((element) => !element.matches('[role="spinbutton"]'));

    // The view of one event: its texts and state, then the focus where
    // the event leaves it, then what the event brings once, the sentence
    // for the live region or the message box.
    function act(view, focus) {
        solveButton.disabled = view.get('solveEnabled') !== '1';
        repeatButton.disabled = view.get('repeatEnabled') !== '1';
        for (const letter of letters) {
            steppers[letter].setEnabled(view.get('steppersEnabled') === '1');
            steppers[letter].show(Number(view.get('stepper' + capital(letter))), view.get(letter));
        }
        $('multiplier').hidden = view.get('fractionBox') !== '1';
        for (const element of places)
            write(element, view.get(element.dataset.view));
        if (focus)
            focus.focus();
        write($('announcer'), view.get('announcement'));
        if (view.get('messageBox') === '1')
            messageBox.open();
    }

    // What the page says about itself: one of the templates at the page's
    // end put into its region, once, so that a screen reader hears it as it
    // appears; its buttons reload the page.
    function notice(region, template) {
        if ($(region).firstChild)
            return;
        $(region).appendChild($(template).content.cloneNode(true));
        for (const button of $(region).querySelectorAll('.reload'))
            button.addEventListener('click', () => location.reload());
    }
    const clearNotice = (region) => $(region).replaceChildren();
    // A notice that must be heard whatever the screen reader was doing
    // takes the focus. A browser started with the page still coming up can
    // put the notice in before the screen reader takes its window for the
    // active one; what went in then is not heard, but the focus is where
    // the screen reader begins to read once it does.
    function focusNotice(region) {
        $(region).tabIndex = -1;
        $(region).focus();
    }

    // How long the page waits for the solver before it says that it is
    // still on its way, without a Lösen pressed.
    const SLOW_SOLVER_MS = 4000;

    // Each event goes to the core; until the core is there, the events
    // wait in order and are answered as soon as it is, and a Lösen among
    // them is told to wait. Once the solver has failed, nothing is sent.
    let core = null;
    let failed = false;
    const waiting = [];
    function send(event, focus, isSolve) {
        if (failed)
            return;
        if (!core) {
            waiting.push([event, focus]);
            if (isSolve)
                notice('loading', 'loading-notice');
            return;
        }
        let view;
        try {
            view = entries(event(core));
        } catch (error) {
            fail(error);
            return;
        }
        act(view, focus);
    }

    // The solver cannot be had or has stopped: the page says so and what to
    // do, and takes no input that could only do nothing.
    function fail(error) {
        if (failed)
            return;
        failed = true;
        console.error('Quadratik: the solver cannot run:', error);
        waiting.length = 0;
        clearTimeout(slowTimer);
        clearNotice('loading');
        const focusWasOnControl = $('form').contains(document.activeElement);
        solveButton.disabled = true;
        repeatButton.disabled = true;
        for (const letter of letters)
            steppers[letter].setEnabled(false);
        // With no control of the form in use, the notice takes the focus
        // and is heard there, and only there.
        if (!focusWasOnControl)
            $('failure').setAttribute('aria-live', 'off');
        notice('failure', error && error.noWebAssembly ? 'no-webassembly-notice' : 'failure-notice');
        const reload = $('failure').querySelector('.reload');
        if (focusWasOnControl && reload)
            reload.focus();
        else if (!focusWasOnControl)
            focusNotice('failure');
        document.body.classList.add('failed');
    }

    for (const letter of letters) {
        const range = { min: Number(constants.get('min' + capital(letter))),
                        max: Number(constants.get('max' + capital(letter))) };
        steppers[letter] = new Stepper($('stepper-' + letter), range, (value) => {
            // The stepper shows its own position at once; the core's view
            // brings the texts that follow from it.
            if (!core)
                steppers[letter].show(value, String(value));
            send((solver) => solver.step(letter, value));
        });
    }
    act(entries($('core-start').textContent));

    // The focus goes on to the next button, as on the desktop.
    const solve = () => send((solver) => solver.solve(), repeatButton, true);
    const repeat = () => send((solver) => solver.repeat(), solveButton);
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

    function startCore(solver) {
        clearTimeout(slowTimer);
        core = solver;
        try {
            core.setDecimalMark(decimalMark);
        } catch (error) {
            fail(error);
            return;
        }
        if (!waiting.length)
            send((solver) => solver.view());
        for (const [event, focus] of waiting.splice(0))
            send(event, focus);
        if (failed)
            return;
        clearNotice('loading');
        document.body.classList.add('ready');
        keepForOffline();
    }

    // The site, installable as an app (it names its manifest), keeps every
    // file for offline use once the page has been seen; the single file
    // needs none. The worker is registered once the solver has started, the
    // page has loaded and the browser is idle: its start and the copy it
    // fetches of every file then compete neither with the page's own files
    // nor with its first answer.
    //
    // A page shown by an older version's worker learns of a new one when
    // the new worker takes over (sw.js); it offers to reload, once, and the
    // first worker of a first visit offers nothing.
    const keepsOffline = 'serviceWorker' in navigator && !!document.querySelector('link[rel="manifest"]');
    const shownBy = keepsOffline ? navigator.serviceWorker.controller : null;
    const offerNewVersion = () => {
        if (shownBy && navigator.serviceWorker.controller !== shownBy)
            notice('update', 'update-notice');
    };
    if (keepsOffline)
        navigator.serviceWorker.addEventListener('controllerchange', offerNewVersion);
    function keepForOffline() {
        if (!keepsOffline)
            return;
        // A worker that took over before this page listened.
        offerNewVersion();
        const register = () => navigator.serviceWorker.register('sw.js');
        const whenIdle = () => (window.requestIdleCallback ? requestIdleCallback(register, { timeout: 1000 })
                                                           : setTimeout(register, 0));
        if (document.readyState === 'complete')
            whenIdle();
        else
            window.addEventListener('load', whenIdle, { once: true });
    }

    // The solver module, which load-solver.js began to load when the page
    // began; a late one is said to be on its way.
    const slowTimer = setTimeout(() => {
        if (!core && !failed)
            notice('loading', 'loading-notice');
    }, SLOW_SOLVER_MS);
    if (typeof solverReady === 'undefined')
        fail(new Error('load-solver.js did not run'));
    else
        solverReady.then(startCore, fail);
})();
