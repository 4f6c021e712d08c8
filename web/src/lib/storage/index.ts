export * from "./number-input";
export * from "./revive";
export * from "./stored-settings";
export * from "./use-persistent-state";
