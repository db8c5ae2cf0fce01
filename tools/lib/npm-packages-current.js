// Checks that node_modules holds every package of package-lock.json at its locked version, by
// reading each package's own package.json (an optional one, made for other systems, may be
// absent). Exits 0 if so; otherwise names the first package
// missing or at another version and exits 1.
//   node tools/lib/npm-packages-current.js [PROJECT_FOLDER]
'use strict';

const fs = require('node:fs');
const path = require('node:path');

function firstStalePackage(project) {
  const lock = JSON.parse(fs.readFileSync(path.join(project, 'package-lock.json'), 'utf8'));
  for (const [where, locked] of Object.entries(lock.packages || {})) {
    if (where === '' || locked.link) continue;
    let installed;
    try {
      installed = JSON.parse(fs.readFileSync(path.join(project, where, 'package.json'), 'utf8'));
    } catch {
      if (locked.optional) continue;
      return `${where} is missing`;
    }
    if (installed.version !== locked.version) {
      return `${where} is ${installed.version}, the lockfile's ${locked.version}`;
    }
  }
  return null;
}

const stale = firstStalePackage(path.resolve(process.argv[2] || '.'));
if (stale) {
  console.error(stale);
  process.exit(1);
}
