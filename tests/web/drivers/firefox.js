// SPDX-License-Identifier: MIT
// Debian's Firefox ESR, headless, through puppeteer-core over WebDriver
// BiDi, which needs no driver of its own. BiDi sets the viewport's size and
// pixel ratio, but neither a mobile device's touch screen and coarse
// pointer, nor media features, nor the browser's offline state.
'use strict';

const puppeteer = require('puppeteer-core');
const { PuppeteerPage, PuppeteerBrowser } = require('./puppeteer');

const executable = process.env.FIREFOX || '/usr/bin/firefox-esr';

// The browser's language, and nothing fetched in the background (the
// network is closed here).
function firefoxPrefs(language) {
    return {
        'intl.accept_languages': language,
        'intl.locale.requested': language,
        'browser.safebrowsing.malware.enabled': false,
        'browser.safebrowsing.phishing.enabled': false,
        'extensions.update.enabled': false,
        'app.update.enabled': false,
        'network.captive-portal-service.enabled': false,
        'network.connectivity-service.enabled': false,
    };
}

class FirefoxPage extends PuppeteerPage {
    // A touch at the element's centre, as a BiDi touch pointer. puppeteer's
    // own tap gives the touch a size, pressure and angle, which Firefox
    // refuses (NS_ERROR_ILLEGAL_VALUE); a plain touch pointer goes through.
    async tap(selector) {
        const [x, y] = await this.page.evaluate((s) => {
            const element = document.querySelector(s);
            element.scrollIntoView({ block: 'center', inline: 'center' });
            const r = element.getBoundingClientRect();
            return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)];
        }, selector);
        await this.page.mainFrame().browsingContext.performActions([{ type: 'pointer', id: 'finger',
            parameters: { pointerType: 'touch' }, actions: [{ type: 'pointerMove', x, y },
                { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }]);
    }

    async setOffline() {
        throw new Error('WebDriver BiDi cannot switch the browser offline');
    }

    async emulateMedia() {
        throw new Error('WebDriver BiDi cannot emulate media features');
    }
}

const firefox = {
    name: 'Firefox',
    can: { touch: true, mobile: false, media: false, offline: false, pageErrors: true, bigWindow: true },
    // Only the size and the pixel ratio reach the browser.
    viewport: ({ width, height, deviceScaleFactor }) => ({ width, height, deviceScaleFactor }),
    // scripts: false and webAssembly: false turn JavaScript or
    // WebAssembly off by the browser's own settings.
    async launch({ language, scripts = true, webAssembly = true }) {
        const browser = await puppeteer.launch({ browser: 'firefox', executablePath: executable, headless: true,
            extraPrefsFirefox: { ...firefoxPrefs(language), ...(scripts ? {} : { 'javascript.enabled': false }),
                                 ...(webAssembly ? {} : { 'javascript.options.wasm': false }) },
            env: { ...process.env, LANG: `${language.replace('-', '_')}.UTF-8` } });
        return new PuppeteerBrowser(this, browser, FirefoxPage);
    },
};

module.exports = { firefox, firefoxPrefs };
