// Puts the page's modules together into one classic script, SITE/page.js, which the site and the
// single file both carry. The start-up failure's notice comes in from the built forms, so that
// it shows even when the page cannot fetch them.
//   node bundle.mjs SITE_DIR   (SITE_DIR holds forms.json)

import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';

const pageFolder = path.dirname(fileURLToPath(import.meta.url));
const [site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node bundle.mjs SITE_DIR');
  process.exit(2);
}
const { texts } = JSON.parse(readFileSync(path.resolve(site, 'forms.json'), 'utf8'));

const builtTexts = {
  name: 'built-texts',
  setup(bundler) {
    bundler.onResolve({ filter: /^built:texts$/ }, () => ({ path: 'texts', namespace: 'built' }));
    bundler.onLoad({ filter: /.*/, namespace: 'built' }, () => ({
      contents: `export const startUpFailed = ${JSON.stringify(texts.startUpFailed)};`,
      loader: 'js',
    }));
  },
};

await build({
  absWorkingDir: pageFolder,
  entryPoints: ['main.mjs'],
  outfile: path.resolve(site, 'page.js'),
  bundle: true,
  format: 'iife',
  target: 'es2022',
  charset: 'utf8',
  legalComments: 'none',
  plugins: [builtTexts],
  logLevel: 'warning',
});
