// Registers the page's service worker (sw.js), which keeps its files for the visits to come:
// after the first one the page loads and computes with no network. Browsers allow a worker in
// secure contexts only (https, or this machine's own addresses); elsewhere the page still works,
// only not offline. Registered once the page has loaded, so that on a first visit the worker's
// filling of its cache does not compete with the page's own requests.
export function registerServiceWorker() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn(`Vrel Thaumix will not work offline: ${error.message}`);
    });
  }, { once: true });
}
