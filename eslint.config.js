// ESLint over the web edition's JavaScript: the page, its offline files, its tests and benchmark.
//   npx eslint ui/web tests/web bench/web eslint.config.js
'use strict';

const js = require('@eslint/js');
const globals = require('globals');

module.exports = [
  { ignores: ['build*/**', 'node_modules/**'] },
  js.configs.recommended,
  {
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    rules: {
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
      eqeqeq: 'error',
      'prefer-const': 'error',
      'no-var': 'error',
    },
  },
  {
    files: ['ui/web/page/**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
  },
  {
    files: ['ui/web/page/bundle.mjs'],
    languageOptions: { globals: globals.node },
  },
  {
    files: ['ui/web/offline/service_worker.js'],
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  {
    // Node programs whose functions given to page.evaluate run in the browser.
    files: ['tests/web/**/*.js', 'bench/web/**/*.js', 'eslint.config.js'],
    ignores: ['tests/web/javascriptcore/**'],
    languageOptions: { sourceType: 'commonjs', globals: { ...globals.node, ...globals.browser } },
  },
  {
    // Scripts of JavaScriptCore's shell, which gives its arguments and files through its own globals.
    files: ['tests/web/javascriptcore/**/*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: { arguments: 'readonly', readFile: 'readonly', print: 'readonly', WebAssembly: 'readonly' },
    },
  },
];
