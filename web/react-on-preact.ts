import { fileURLToPath } from "node:url";

// The pages are written against React's API and rendered by Preact through
// its compatibility layer, a fraction of React DOM's size. A bare name also
// covers its subpaths ("react/jsx-runtime" becomes "preact/compat/jsx-runtime",
// "react-dom/server" "preact/compat/server"), all of which the layer provides.
export const reactOnPreact = {
  react: "preact/compat",
  "react-dom": "preact/compat",
};

// The tests import `act` from "react", where React keeps it.
export const reactOnPreactInTests = [
  {
    find: /^react$/,
    replacement: fileURLToPath(new URL("./src/test/react-with-act.js", import.meta.url)),
  },
  ...Object.entries(reactOnPreact).map(([name, replacement]) => ({
    find: new RegExp(`^${name}(?=/|$)`),
    replacement,
  })),
];
