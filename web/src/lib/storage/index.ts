export * from "./link-forms";
export * from "./number-input";
export * from "./revive";
export * from "./setup-link";
export * from "./shared-setup";
export * from "./stored-settings";
export * from "./use-persistent-state";
