export * from "./engine";
export { fromVector } from "./vectors";
