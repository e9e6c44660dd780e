// SPDX-License-Identifier: MIT
// WebKitGTK, the engine of every browser on an iPad: Debian's
// WebKitWebDriver starts its MiniBrowser, under an Xvfb of the driver's
// own, and is spoken to through selenium-webdriver's WebDriver client.
// navigator.language follows the driver's LANG and LANGUAGE. Classic
// WebDriver sizes the window but emulates no device (no touch screen, no
// pixel ratio), no media features and no offline state, and reports no
// page errors, so a listener set after each load collects them.
'use strict';

const { spawn } = require('child_process');
const net = require('net');
const { Builder, Key, By } = require('selenium-webdriver');

const driverBinary = process.env.WEBKIT_WEBDRIVER || '/usr/bin/WebKitWebDriver';
const miniBrowser = process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// How long a new MiniBrowser may take to come up under the driver.
const SESSION_START_MS = 60000;

const keys = { ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
    PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN, Home: Key.HOME, End: Key.END, Tab: Key.TAB, Enter: Key.ENTER,
    Escape: Key.ESCAPE, Shift: Key.SHIFT, Alt: Key.ALT, Space: ' ' };
const keyOf = (name) => keys[name] || name;

const waitMs = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A free port on 127.0.0.1, as the system hands it out.
function freePort() {
    return new Promise((resolve, reject) => {
        const probe = net.createServer();
        probe.on('error', reject);
        probe.listen(0, '127.0.0.1', () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

// An Xvfb on a display it chooses itself (-displayfd). It is told not to
// reset when its last client goes (-noreset): each page is a MiniBrowser of
// its own, and one that started while the server was resetting after the
// previous page's had closed could not open the display (seen once, "cannot
// open display"), and the driver then waited for it for ever.
function startXvfb() {
    return new Promise((resolve, reject) => {
        const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp', '-noreset'],
                           { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
        let text = '';
        xvfb.stdio[3].on('data', (data) => {
            text += data;
            if (text.includes('\n'))
                resolve({ process: xvfb, display: `:${text.trim()}` });
        });
        xvfb.on('exit', (code) => reject(new Error(`Xvfb ended with ${code}`)));
    });
}

// Answers once the driver listens.
async function driverUp(port, child) {
    for (let tries = 0; tries < 300; tries++) {
        if (child.exitCode !== null)
            throw new Error(`WebKitWebDriver ended with ${child.exitCode}`);
        const up = await new Promise((resolve) => {
            const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
            socket.on('error', () => resolve(false));
        });
        if (up)
            return;
        await waitMs(50);
    }
    throw new Error('WebKitWebDriver did not listen within 15 s');
}

class WebKitPage {
    constructor(engine, driver) {
        this.engine = engine;
        this.driver = driver;
    }

    // Collects what goes wrong in the page from now on.
    async listen() {
        await this.driver.executeScript(() => {
            if (window.pageErrors)
                return;
            window.pageErrors = [];
            window.addEventListener('error', (event) => window.pageErrors.push(String(event.message)));
            window.addEventListener('unhandledrejection', (event) => window.pageErrors.push(String(event.reason)));
        });
    }

    get errors() {
        return this.collected || [];
    }

    async pageErrors() {
        this.collected = await this.evaluate(() => window.pageErrors || []);
        return this.collected;
    }

    // With eager, it returns once the page is parsed, without waiting for
    // everything it loads (a navigation from the page itself: the driver's
    // own waits for the load).
    async goto(url, { eager = false } = {}) {
        if (eager) {
            await this.driver.executeScript((u) => { location.href = u; }, url);
            await this.driver.wait(async () => (await this.driver.executeScript(
                () => [location.href, document.readyState])).join(' ') !== `${url} loading`
                && (await this.driver.executeScript(() => location.href)) === url, 30000, `${url} did not open`);
        } else {
            await this.driver.get(url);
        }
        await this.listen();
    }

    // The frame of the element becomes the page the calls after it work in.
    async enterFrame(selector) {
        await this.driver.switchTo().frame(await this.driver.findElement(By.css(selector)));
    }

    async reload() {
        await this.driver.navigate().refresh();
        await this.listen();
    }

    async waitFor(selector, timeout = 30000) {
        await this.driver.wait(async () => (await this.driver.findElements(By.css(selector))).length > 0, timeout,
                               `${selector} did not appear`);
    }

    // fn runs in the page with the arguments; a promise it returns is
    // awaited, and its value must be plain data.
    async evaluate(fn, ...args) {
        const result = await this.driver.executeAsyncScript(`
            const done = arguments[arguments.length - 1];
            Promise.resolve().then(() => (${fn}).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
                .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`,
            ...args);
        if (result && 'error' in result)
            throw new Error(`in the page: ${result.error}`);
        return result ? result.value : undefined;
    }

    async addScript(source) {
        await this.driver.executeScript(`${source}\n;window.axe = window.axe || (typeof axe !== 'undefined' ? axe : undefined);`);
    }

    async press(key) {
        await this.driver.actions({ async: true }).keyDown(keyOf(key)).keyUp(keyOf(key)).perform();
    }

    async chord(modifier, key) {
        await this.driver.actions({ async: true }).keyDown(keyOf(modifier)).keyDown(keyOf(key)).keyUp(keyOf(key))
            .keyUp(keyOf(modifier)).perform();
    }

    async focus(selector) {
        await this.driver.executeScript((s) => document.querySelector(s).focus(), selector);
    }

    // A mouse click at the element's centre, once it is scrolled into view.
    async click(selector) {
        const element = await this.driver.findElement(By.css(selector));
        await this.driver.executeScript((e) => e.scrollIntoView({ block: 'center', inline: 'center' }), element);
        await this.driver.actions({ async: true }).move({ origin: element }).press().release().perform();
    }

    async tap() {
        throw new Error('WebKitGTK\'s WebDriver has no touch input');
    }

    async setOffline() {
        throw new Error('classic WebDriver cannot switch the browser offline');
    }

    async emulateMedia() {
        throw new Error('classic WebDriver cannot emulate media features');
    }

    async screenshot(file) {
        require('fs').writeFileSync(file, Buffer.from(await this.driver.takeScreenshot(), 'base64'));
    }

    // The window sized so that its viewport is width x height CSS pixels.
    async size(width, height) {
        const window = this.driver.manage().window();
        await window.setRect({ x: 0, y: 0, width, height });
        for (let tries = 0; tries < 3; tries++) {
            const inner = await this.driver.executeScript(() => [window.innerWidth, window.innerHeight]);
            if (inner[0] === width && inner[1] === height)
                return;
            const rect = await window.getRect();
            await window.setRect({ width: rect.width + width - inner[0], height: rect.height + height - inner[1] });
        }
    }

    async close() {
        await this.driver.quit();
    }
}

class WebKitBrowser {
    constructor(engine, child, port, end, browserArgs) {
        this.engine = engine;
        this.child = child;
        this.port = port;
        this.end = end;
        this.browserArgs = browserArgs;
    }

    // Each page is a session of its own: a fresh MiniBrowser with nothing
    // kept from another page. The driver holds one session at a time, so a
    // page is closed before the next opens. A browser that does not come up
    // fails the page instead of holding the run (the driver itself waits for
    // it without end).
    async newPage(viewport) {
        let timer = null;
        const late = new Promise((resolve, reject) => {
            timer = setTimeout(() => reject(new Error(`no MiniBrowser session within ${SESSION_START_MS} ms`)),
                               SESSION_START_MS);
        });
        const driver = await Promise.race([new Builder()
            .usingServer(`http://127.0.0.1:${this.port}`)
            .withCapabilities({ browserName: 'MiniBrowser',
                'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation', ...this.browserArgs] } })
            .build(), late]).finally(() => clearTimeout(timer));
        await driver.manage().setTimeouts({ script: 60000 });
        const page = new WebKitPage(this.engine, driver);
        await page.size(viewport.width, viewport.height);
        return page;
    }

    async close() {
        this.end();
    }
}

const webkit = {
    name: 'WebKit',
    can: { touch: false, mobile: false, media: false, offline: false, pageErrors: false },
    // scripts: false starts MiniBrowser with JavaScript off (its own
    // setting); webAssembly: false turns WebAssembly off in its engine
    // (JavaScriptCore's option, which its web processes take from the
    // environment).
    async launch({ language, scripts = true, webAssembly = true }) {
        const xvfb = await startXvfb();
        const port = await freePort();
        const locale = `${language.replace('-', '_')}.UTF-8`;
        // The driver leads a process group of its own, with the browsers it
        // starts, so that all of them end together, even when this run is
        // cut short.
        const child = spawn(driverBinary, [`--port=${port}`], { stdio: ['ignore', 'ignore', 'inherit'], detached: true,
            env: { ...process.env, DISPLAY: xvfb.display, LANG: locale, LC_ALL: locale,
                   LANGUAGE: language.replace('-', '_'), WAYLAND_DISPLAY: '',
                   ...(webAssembly ? {} : { JSC_useWasm: 'false' }) } });
        const end = () => {
            try {
                process.kill(-child.pid, 'SIGKILL');
            } catch (error) {
                // already ended
            }
            xvfb.process.kill();
        };
        process.on('exit', end);
        try {
            await driverUp(port, child);
        } catch (error) {
            end();
            throw error;
        }
        return new WebKitBrowser(this, child, port, end, scripts ? [] : ['--enable-javascript=false']);
    },
};

module.exports = { webkit };
