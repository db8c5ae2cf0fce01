// Checks an SPDX document against the SPDX 2.3 JSON schema (package/spdx-2.3.schema.json, a
// JSON Schema of draft 2019-09), with Ajv from the lockfile; prints each error and exits 1 on any.
//   node tools/lib/validate-spdx.mjs DOCUMENT.spdx.json
import { readFileSync } from "node:fs";
import Ajv2019 from "ajv/dist/2019.js";

const schemaPath = new URL("../../package/spdx-2.3.schema.json", import.meta.url);
const [documentPath] = process.argv.slice(2);
if (!documentPath) {
    console.error("usage: node tools/lib/validate-spdx.mjs DOCUMENT.spdx.json");
    process.exit(2);
}
const ajv = new Ajv2019({ allErrors: true, strict: true });
const validate = ajv.compile(JSON.parse(readFileSync(schemaPath, "utf8")));
const document = JSON.parse(readFileSync(documentPath, "utf8"));
if (!validate(document)) {
    for (const error of validate.errors) {
        console.error(`${documentPath}: ${error.instancePath || "/"} ${error.message} ${JSON.stringify(error.params)}`);
    }
    process.exit(1);
}
if (document.spdxVersion !== "SPDX-2.3") {
    console.error(`${documentPath}: spdxVersion is ${document.spdxVersion}, not SPDX-2.3`);
    process.exit(1);
}
console.log(`${documentPath}: a valid SPDX 2.3 document`);
