export * from "./engine";
export { engineClientLoader, engineLoader, prepareEngineFor } from "./route-loaders";
export { fromEngine } from "./from-engine";
export { enginePreloadLinks } from "./engine-preload";
