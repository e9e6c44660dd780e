// SPDX-License-Identifier: MIT
// Scales the designed window to fit a wide screen, before the first paint
// and on every change of the window's size, so that no control moves under
// the pointer once shown; a narrow or touch screen gets the reflowed layout
// of the style sheet instead. The designed size is the form's, which the
// build wrote into the root element's --w and --h (in the style sheet of
// the form's places, which is loaded before this script); the style sheet scales
// the window by --scale, in whole hundredths and never below 1.
'use strict';

(function () {
    const root = document.documentElement;
    const placed = getComputedStyle(root);
    const designed = { width: parseFloat(placed.getPropertyValue('--w')),
                       height: parseFloat(placed.getPropertyValue('--h')) };
    const wide = window.matchMedia('(min-width: 760px) and (not (pointer: coarse))');
    function fit() {
        if (!wide.matches) {
            root.style.removeProperty('--scale');
            return;
        }
        // The window's frame lies outside the designed size, on each side.
        const frame = 2 * parseFloat(getComputedStyle(root).getPropertyValue('--window-frame') || '0');
        const scale = Math.min((window.innerWidth - frame) / designed.width,
                               (window.innerHeight - frame) / designed.height);
        root.style.setProperty('--scale', String(Math.max(1, Math.floor(scale * 100) / 100)));
    }
    window.addEventListener('resize', fit);
    wide.addEventListener('change', fit);
    fit();
})();
