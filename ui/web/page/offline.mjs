// Registers the page's service worker (sw.js), which keeps its files for the visits to come:
// after the first one the page loads and computes with no network. Browsers allow a worker in
// secure contexts only (https, or this machine's own addresses); elsewhere the page still works,
// only not offline. Called once the page has started, and registering once it has loaded, so
// that on a first visit the worker's filling of its cache competes neither with the page's own
// requests nor with its start: the load event may come before the page is drawn, as soon as
// its few files are in.
export function registerServiceWorker() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  const register = () => {
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn(`Vrel Thaumix will not work offline: ${error.message}`);
    });
  };
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register, { once: true });
}
