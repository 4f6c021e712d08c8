export * from "./number-input";
export * from "./revive";
export * from "./storage-keys";
export * from "./use-persistent-state";
