export * from "./link-forms";
export * from "./number-input";
export * from "./refused-writes";
export * from "./revive";
export * from "./setup-link";
export * from "./shared-setup";
export * from "./storage-room";
export * from "./stored-settings";
export { readStoredValue, removeStoredValues } from "./stored-value";
