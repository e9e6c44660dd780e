// SPDX-License-Identifier: MIT
// The part of the Chromium and Firefox drivers they share: both browsers
// are driven through puppeteer-core, Chromium over its DevTools protocol,
// Firefox over WebDriver BiDi. Keys, clicks and taps are real input events
// sent by the browser at the element's place, nothing called in the page.
'use strict';

class PuppeteerPage {
    constructor(engine, context, page) {
        this.engine = engine;
        this.context = context;
        this.page = page;
        // Where evaluate, waitFor, focus, click and tap work: the page, or
        // the frame entered.
        this.frame = page;
        // Uncaught errors inside the page, as the browser reports them.
        this.errors = [];
        page.on('pageerror', (error) => this.errors.push(String(error)));
        page.on('console', (message) => {
            if (message.type() === 'error')
                console.log(`        console: ${message.text()}`);
        });
    }

    async pageErrors() {
        return this.errors;
    }

    // With eager, it returns once the page is parsed, without waiting for
    // everything it loads.
    async goto(url, { eager = false } = {}) {
        await this.page.goto(url, { waitUntil: eager ? 'domcontentloaded' : 'load' });
    }

    // The frame of the element becomes the page the calls after it work in.
    async enterFrame(selector) {
        const element = await this.frame.waitForSelector(selector);
        this.frame = await element.contentFrame();
        await element.dispose();
    }

    async reload() {
        await this.page.reload({ waitUntil: 'load' });
    }

    async waitFor(selector, timeout = 30000) {
        await this.frame.waitForSelector(selector, { timeout });
    }

    // fn runs in the page with the arguments, which like its result must
    // be plain data; a promise it returns is awaited.
    async evaluate(fn, ...args) {
        return this.frame.evaluate(fn, ...args);
    }

    async addScript(source) {
        await this.frame.evaluate(source);
    }

    async press(key) {
        await this.page.keyboard.press(key);
    }

    // A key pressed while a modifier (Shift, Alt) is held.
    async chord(modifier, key) {
        await this.page.keyboard.down(modifier);
        await this.page.keyboard.press(key);
        await this.page.keyboard.up(modifier);
    }

    async focus(selector) {
        await this.frame.focus(selector);
    }

    // A mouse click at the element's centre, scrolled into view first as a
    // person would.
    async click(selector) {
        const element = await this.frame.$(selector);
        await element.click();
        await element.dispose();
    }

    async tap(selector) {
        const element = await this.frame.$(selector);
        await element.tap();
        await element.dispose();
    }

    async screenshot(file, fullPage = false) {
        await this.page.screenshot({ path: file, fullPage });
    }

    async close() {
        await this.context.close();
    }
}

// Opens pages in browser contexts of their own, so no page sees another's
// service worker or cache.
class PuppeteerBrowser {
    constructor(engine, browser, PageClass) {
        this.engine = engine;
        this.browser = browser;
        this.PageClass = PageClass;
    }

    async newPage(viewport) {
        const context = await this.browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport(this.engine.viewport(viewport));
        return new this.PageClass(this.engine, context, page);
    }

    async close() {
        await this.browser.close();
    }
}

module.exports = { PuppeteerPage, PuppeteerBrowser };
