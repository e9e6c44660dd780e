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
    can: { touch: true, mobile: true, media: true, offline: true, pageErrors: true },
    viewport: (viewport) => viewport,
    // language: a browser language such as de-DE.
    async launch({ language }) {
        const browser = await puppeteer.launch({ executablePath: executable, headless: true,
            args: chromiumArgs(language), env: { ...process.env, LANG: `${language.replace('-', '_')}.UTF-8` } });
        return new PuppeteerBrowser(this, browser, ChromiumPage);
    },
};

module.exports = { chromium, chromiumArgs };
