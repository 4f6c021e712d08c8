// React exports `act` for tests; Preact keeps it in its test utilities. The
// tests import it from "react", as they would with React.
export * from "preact/compat";
export { default } from "preact/compat";
export { act } from "preact/test-utils";
