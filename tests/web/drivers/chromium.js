// SPDX-License-Identifier: MIT
// Debian's Chromium, headless, through puppeteer-core over the DevTools
// protocol: it emulates phones and tablets with touch, media features
// (more contrast, forced colours) and the browser's offline state.
'use strict';

const puppeteer = require('puppeteer-core');
const { PuppeteerPage, PuppeteerBrowser } = require('./puppeteer');

const executable = process.env.CHROMIUM || '/usr/bin/chromium';

// The network is closed here: nothing is fetched in the background.
function chromiumArgs(language) {
    const args = ['--headless=new', '--use-angle=swiftshader', `--accept-lang=${language}`, '--no-first-run',
                  '--no-default-browser-check', '--disable-gpu-sandbox', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync'];
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    return args;
}

class ChromiumPage extends PuppeteerPage {
    async setOffline(offline) {
        await this.page.setOfflineMode(offline);
    }

    // Through the protocol itself: puppeteer's own call knows no
    // prefers-contrast. The session is let go before the page closes.
    async emulateMedia(name, value) {
        this.session = this.session || await this.page.createCDPSession();
        await this.session.send('Emulation.setEmulatedMedia', { features: [{ name, value }] });
    }

    async close() {
        if (this.session)
            await this.session.detach();
        await super.close();
    }
}

const chromium = {
    name: 'Chromium',
    can: { touch: true, mobile: true, media: true, offline: true, pageErrors: true, bigWindow: true },
    viewport: (viewport) => viewport,
    // What keeps the page from being installed as an app, as Chromium
    // tells it (its ids); pages in a context of their own are kept from it
    // for that alone ("in-incognito"), which is left out.
    async installabilityErrors(page) {
        const session = await page.page.createCDPSession();
        const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
        await session.detach();
        return installabilityErrors.map((error) => error.errorId).filter((id) => id !== 'in-incognito');
    },
    // language: a browser language such as de-DE; scripts: false turns
    // JavaScript off, webAssembly: false runs V8 without its compilers
    // (--jitless), which leaves it without WebAssembly, as locked-down
    // browsers are.
    async launch({ language, scripts = true, webAssembly = true }) {
        const args = [...chromiumArgs(language), ...(scripts ? [] : ['--blink-settings=scriptEnabled=false']),
                      ...(webAssembly ? [] : ['--js-flags=--jitless'])];
        const browser = await puppeteer.launch({ executablePath: executable, headless: true,
            args, env: { ...process.env, LANG: `${language.replace('-', '_')}.UTF-8` } });
        return new PuppeteerBrowser(this, browser, ChromiumPage);
    },
};

module.exports = { chromium, chromiumArgs };
