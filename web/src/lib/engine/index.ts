export * from "./engine";
export { engineClientLoaderWarming, engineLoader, prepareEngineFor } from "./route-loaders";
export { fromEngine } from "./from-engine";
export { engineFetchScript } from "./engine-fetch-script";
