// SPDX-License-Identifier: MIT
// How fast the web edition answers, beside a plain HTML page with the same
// pictures, in Debian's Chromium: cold loads, one page after the other in
// one interleaved run, and the medians of
//   - the time from the request to the first answered Lösen, on the local
//     network as it is and under mobile throttling (150 ms round trip,
//     1.6 Mbit/s down, the processor 4 times slower);
//   - the bytes transferred;
//   - Lighthouse's four scores (mobile, its own simulated throttling) and
//     its total blocking time.
//   - times taken inside the page by its own clock: Lösen's first paint
//     (Element Timing), the solver ready (the body marked ready) and the
//     first click's handling (Event Timing: its delay before the handler
//     ran, and its whole time to the next paint);
// and beside the web edition and the plain page, the floor: the same
// solver behind plain markup (one button, one output), what the solver
// alone costs.
// Lösen is pressed with the mouse as soon as it shows, and again every
// PRESS_AGAIN_MS while unanswered, as a person would press again; at
// a = b = c = 1 the answer is the discriminant's sign, "negativ", in the
// status line. Beside each median the lowest and the highest value show the
// spread, and beside each ratio of medians its 95 % bootstrap interval
// (BOOTSTRAP_SAMPLES resamplings of both pages' loads, seeded, so that a
// run prints the same intervals for the same figures). A program that
// prints figures, not a test: it judges nothing.
//
// The harness waits inside the page, on events: for Lösen before each frame
// is drawn, for the answer on the page's changes. It does not ask the page
// again and again while it loads, which would put tasks of its own on the
// page's main thread and force layouts the page would not do, and so weigh
// more on the page with more to do.
//
// --against=OTHER_SITE_DIR measures another build of the site (an earlier
// one) in the same interleaved run, as a third page, so that a change is
// judged by figures taken under the same load of the machine.
//
//   node run.js SITE_DIR [RUNS] [LIGHTHOUSE_RUNS] [--against=OTHER_SITE_DIR]
'use strict';

const { pathToFileURL } = require('url');
const puppeteer = require('puppeteer-core');
// The one static server of the page's checks and this benchmark.
const { serve } = require('../../tests/web/server');

const flags = Object.fromEntries(process.argv.slice(2).filter((a) => a.startsWith('--'))
    .map((a) => [a.slice(2, a.indexOf('=')), a.slice(a.indexOf('=') + 1)]));
const [siteDir, runsText = '21', lighthouseRunsText = '9'] = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const runs = Number(runsText);
const lighthouseRuns = Number(lighthouseRunsText);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

const PRESS_AGAIN_MS = 100;
const BOOTSTRAP_SAMPLES = 2000;
const BOOTSTRAP_SEED = 20270103;
const TIMEOUT_MS = 60000;
const desktop = { width: 1280, height: 800, deviceScaleFactor: 1 };
// Lighthouse's mobile figures, applied by the browser itself.
const mobile = {
    network: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 },
    cpuSlowdown: 4,
};
// Each page by its site and path; the plain page is served beside the site.
const pages = [{ name: 'web edition', site: 'site', path: '/' },
    ...(flags.against ? [{ name: 'other build', site: 'against', path: '/' }] : []),
    { name: 'floor', site: 'site', path: '/floor.html' },
    { name: 'plain page', site: 'site', path: '/plain/' }];
const conditions = [{ name: 'unthrottled', throttled: false }, { name: 'mobile throttling', throttled: true }];

const median = (values) => {
    const sorted = [...values].sort((x, y) => x - y);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const spread = (values) => `${Math.round(Math.min(...values))}-${Math.round(Math.max(...values))}`;

// The 95 % interval of median(values) / median(base), by resampling each
// with replacement; the generator is a seeded linear congruential one.
function bootstrapRatio(values, base) {
    let state = BOOTSTRAP_SEED;
    const next = () => (state = (state * 1103515245 + 12345) % 2147483648) / 2147483648;
    const resample = (list) => list.map(() => list[Math.floor(next() * list.length)]);
    const ratios = [];
    for (let i = 0; i < BOOTSTRAP_SAMPLES; i++)
        ratios.push(median(resample(values)) / median(resample(base)));
    ratios.sort((x, y) => x - y);
    return [ratios[Math.floor(0.025 * ratios.length)], ratios[Math.ceil(0.975 * ratios.length) - 1]];
}

// Marks in the page the moment of the answer, by the page's own clock
// (milliseconds since the request): the discriminant's sign "negativ" in the
// status line (any of its panels, so that a build from before the panels
// were named can be measured too). Installed before the page's own scripts;
// it only watches.
//
// It also marks Lösen for Element Timing as soon as the parser has put it in
// (before its first paint), notes when the body is marked ready (the solver
// started), and keeps the first input's Event Timing.
function watchForAnswer() {
    const answered = () => [...document.querySelectorAll('#status-discriminant, #statusbar span')]
        .some((element) => element.textContent === 'negativ');
    window.benchTimes = {};
    new MutationObserver((changes, observer) => {
        const button = document.getElementById('solve');
        if (button && !button.hasAttribute('elementtiming'))
            button.setAttribute('elementtiming', 'solve');
        if (!window.benchTimes.ready && document.body && document.body.classList.contains('ready'))
            window.benchTimes.ready = performance.now();
        if (answered()) {
            window.benchAnsweredAt = performance.now();
            observer.disconnect();
        }
    }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true,
                           attributeFilter: ['class'] });
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries())
            if (entry.identifier === 'solve' && !window.benchTimes.paint)
                window.benchTimes.paint = entry.renderTime || entry.loadTime;
    }).observe({ type: 'element', buffered: true });
    new PerformanceObserver((list) => {
        const [entry] = list.getEntries();
        window.benchTimes.inputDelay = entry.processingStart - entry.startTime;
        window.benchTimes.inputDuration = entry.duration;
    }).observe({ type: 'first-input', buffered: true });
}

// Where Lösen is, once it is shown; null before.
function solveButtonCentre() {
    const button = document.getElementById('solve');
    const box = button && button.getBoundingClientRect();
    return box && box.width ? { x: box.x + box.width / 2, y: box.y + box.height / 2 } : null;
}

// One cold load: milliseconds from the request to the answer, the presses it
// took, and the bytes transferred until the network is idle.
async function firstAnswer(browser, url, throttled) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setViewport(desktop);
        const client = await page.createCDPSession();
        await client.send('Network.enable');
        await client.send('Network.setCacheDisabled', { cacheDisabled: true });
        if (throttled) {
            await client.send('Network.emulateNetworkConditions', mobile.network);
            await client.send('Emulation.setCPUThrottlingRate', { rate: mobile.cpuSlowdown });
        }
        let bytes = 0;
        client.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
        await page.evaluateOnNewDocument(watchForAnswer);
        const loaded = page.goto(url, { waitUntil: 'load', timeout: TIMEOUT_MS });
        const started = Date.now();
        const centre = await (await page.waitForFunction(solveButtonCentre,
            { polling: 'raf', timeout: TIMEOUT_MS })).jsonValue();
        let presses = 0;
        for (;;) {
            await page.mouse.click(centre.x, centre.y);
            presses++;
            try {
                await page.waitForFunction(() => window.benchAnsweredAt, { polling: 'mutation', timeout: PRESS_AGAIN_MS });
                break;
            } catch (error) {
                if (!(error instanceof puppeteer.TimeoutError))
                    throw error;
                if (Date.now() - started > TIMEOUT_MS)
                    throw new Error(`${url}: no answer after ${TIMEOUT_MS} ms`);
            }
        }
        const answeredAt = await page.evaluate(() => window.benchAnsweredAt);
        await loaded;
        await page.waitForNetworkIdle({ idleTime: 500, timeout: TIMEOUT_MS });
        const times = await page.evaluate(() => window.benchTimes);
        return { ms: answeredAt, presses, bytes, times };
    } finally {
        await context.close();
    }
}

async function lighthouseRun(lighthouse, port, url) {
    const { lhr } = await lighthouse(url, {
        port, output: 'json', logLevel: 'error',
        onlyCategories: ['performance', 'accessibility', 'best-practices', 'seo'],
    });
    const score = (id) => Math.round(lhr.categories[id].score * 100);
    return {
        performance: score('performance'), accessibility: score('accessibility'),
        'best practices': score('best-practices'), SEO: score('seo'),
        'total blocking time (ms)': lhr.audits['total-blocking-time'].numericValue,
        'first contentful paint (ms)': lhr.audits['first-contentful-paint'].numericValue,
        'largest contentful paint (ms)': lhr.audits['largest-contentful-paint'].numericValue,
    };
}

async function main() {
    // An ES module, found where require() finds packages (NODE_PATH).
    const { default: lighthouse } = await import(pathToFileURL(require.resolve('lighthouse')).href);
    const servers = { site: await serve(siteDir, { compress: true }) };
    if (flags.against)
        servers.against = await serve(flags.against, { compress: true });
    const origin = (page) => servers[page.site].origin;
    // Each cold load opens a new window, and for each new window headless
    // Chromium loads its address bar's pop-up, three pages of its own,
    // beside the page measured, on the same processors; a browser in
    // use has them loaded long before. They stay off, so that the figures
    // are the page's.
    const args = ['--headless=new', '--no-first-run', '--no-default-browser-check', '--remote-debugging-port=0',
        '--disable-features=WebUIOmniboxPopup,WebUIOmniboxFullPopup,WebUIOmniboxAimPopup'];
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args });
    const port = Number(new URL(browser.wsEndpoint()).port);

    // figures[page][measure] = [values]
    const figures = Object.fromEntries(pages.map((page) => [page.name, {}]));
    const add = (page, measure, value) => (figures[page.name][measure] ||= []).push(value);
    try {
        for (let run = 0; run < runs; run++) {
            for (const condition of conditions) {
                for (const page of pages) {
                    const result = await firstAnswer(browser, origin(page) + page.path, condition.throttled);
                    add(page, `first answered Lösen, ${condition.name} (ms)`, result.ms);
                    add(page, `presses, ${condition.name}`, result.presses);
                    for (const [key, measure] of [['paint', 'Lösen first painted'], ['ready', 'solver ready'],
                                                  ['inputDelay', 'first click\'s delay'],
                                                  ['inputDuration', 'first click to next paint']])
                        if (result.times[key] !== undefined)
                            add(page, `${measure}, ${condition.name} (ms)`, result.times[key]);
                    if (!condition.throttled)
                        add(page, 'bytes transferred', result.bytes);
                    console.error(`run ${run + 1}/${runs} ${condition.name} ${page.name}: ${Math.round(result.ms)} ms, `
                                  + `${result.presses} press(es), ${result.bytes} bytes`);
                }
            }
        }
        for (let run = 0; run < lighthouseRuns; run++) {
            for (const page of pages) {
                const result = await lighthouseRun(lighthouse, port, origin(page) + page.path);
                for (const [measure, value] of Object.entries(result))
                    add(page, `Lighthouse ${measure}`, value);
                console.error(`Lighthouse ${run + 1}/${lighthouseRuns} ${page.name}: ${JSON.stringify(result)}`);
            }
        }
    } finally {
        await browser.close();
        for (const server of Object.values(servers))
            await server.close();
    }

    const plain = figures['plain page'];
    const shown = pages.map((page) => page.name);
    console.log(`Medians of ${runs} cold loads and ${lighthouseRuns} Lighthouse runs per page (Chromium ${
        await chromiumVersion()}), with the lowest and highest value; the ratio is each median's to the plain page's `
        + '(or, where the plain page has no such time, to the floor\'s), with its 95 % bootstrap interval:');
    const width = 34;
    console.log(['measure'.padEnd(48), ...shown.map((name) => name.padStart(width))].join(' '));
    const measures = [...new Set(Object.values(figures).flatMap((page) => Object.keys(page)))];
    for (const measure of measures) {
        const base = plain[measure] ? plain : figures.floor;
        const cells = shown.map((name) => {
            const values = figures[name][measure];
            if (!values)
                return '-'.padStart(width);
            const [value, b] = [median(values), median(base[measure])];
            // Times and sizes are compared; scores and presses are shown as they are.
            let ratio = '';
            if (figures[name] !== base && /\(ms\)$|^bytes/.test(measure) && b) {
                const [low, high] = bootstrapRatio(values, base[measure]);
                const bound = (x) => (Number.isFinite(x) ? x.toFixed(2) : '∞');
                ratio = ` ${(value / b).toFixed(2)}× [${bound(low)}-${bound(high)}]`;
            }
            return `${Math.round(value)} (${spread(values)})${ratio}`.padStart(width);
        });
        console.log([measure.padEnd(48), ...cells].join(' '));
    }
}

async function chromiumVersion() {
    const { execFileSync } = require('child_process');
    return execFileSync(chromium, ['--version']).toString().trim().replace(/^Chromium /, '').split(' ')[0];
}

main().catch((error) => {
    console.error(error.stack || error);
    process.exit(1);
});
