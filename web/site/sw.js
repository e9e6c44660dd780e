// SPDX-License-Identifier: MIT
// Keeps every file of the page after the first visit, so that it opens and
// solves without a network. `make web` writes the file list and a version
// made from the files' contents; a new version replaces the old cache and
// takes over the open pages at once, which then offer to reload (app.js).
'use strict';

const VERSION = '@VERSION@';
const FILES = [@FILES@];
const CACHE = 'quadratik-' + VERSION;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// Cache first: the files of one version never change. Without a network,
// a page opened at an address of the site that is not kept (a mistyped or
// old link) goes to the site's own page instead of the browser's error.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET')
        return;
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(event.request, { ignoreSearch: true }))
        .then((hit) => hit || fetch(event.request).catch((error) => {
            if (event.request.mode === 'navigate')
                return Response.redirect(self.registration.scope, 302);
            throw error;
        })));
});
