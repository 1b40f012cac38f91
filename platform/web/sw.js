// Keeps a copy of the game's files, so the game starts without a network.
// The build fills in VERSION (a hash of the files), FILES and TRACKS.
//
// The page registers this worker once its first frame is on screen, so on a
// first visit the page's own downloads are done and in the browser's cache:
// each file is asked for again only as "no-cache", which the server answers
// with a 304 and no body while the file is the same. The music is not in
// FILES: the page fetches a track when it first plays and keeps it in the
// music cache itself; this worker only drops the tracks of no build.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const TRACKS = @TRACKS@;
const CACHE = 'quorvantel-' + VERSION;
const MUSIC = 'quorvantel-music';

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' }))))
      .then(() => self.skipWaiting()));
});

// A new version replaces the old copy; the tracks it still plays stay.
self.addEventListener('activate', (event) => {
  const wanted = new Set(TRACKS.map((t) => new URL(t, self.registration.scope).href));
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('quorvantel-') && k !== CACHE && k !== MUSIC)
                                      .map((k) => caches.delete(k))))
      .then(() => caches.open(MUSIC))
      .then((music) => music.keys().then((requests) => Promise.all(
        requests.filter((r) => !wanted.has(r.url)).map((r) => music.delete(r)))))
      .then(() => self.clients.claim()));
});

// The copy first; the network for anything it does not hold.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const key = request.mode === 'navigate' ? './' : request;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(key, { ignoreSearch: true }))
      .then((hit) => hit || fetch(request)));
});
