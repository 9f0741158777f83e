// Keeps every file of one build, so the game plays offline from the home
// screen. The build writes its own version and file list in here.
var CACHE = 'latchkey-@VERSION@';
var FILES = [@FILES@];

self.addEventListener('install', function(e) {
  e.waitUntil(caches.open(CACHE).then(function(c) { return c.addAll(FILES); }).then(function() {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function(e) {
  e.waitUntil(caches.keys().then(function(keys) {
    return Promise.all(keys.filter(function(k) { return k.indexOf('latchkey-') === 0 && k !== CACHE; })
                           .map(function(k) { return caches.delete(k); }));
  }).then(function() { return self.clients.claim(); }));
});

// The page itself (whatever its query) and its files come from the cache
// first; anything else goes to the network.
self.addEventListener('fetch', function(e) {
  var url = new URL(e.request.url);
  if (e.request.method !== 'GET' || url.origin !== self.location.origin) return;
  var key = url.pathname.endsWith('/') ? new Request('index.html') : new Request(url.pathname);
  e.respondWith(caches.open(CACHE).then(function(c) {
    return c.match(key, {ignoreSearch: true}).then(function(hit) { return hit || fetch(e.request); });
  }));
});
