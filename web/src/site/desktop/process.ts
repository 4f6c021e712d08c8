import { invoke } from "./bridge";

/** Ends the app and starts it again; the promise settles only on failure. */
export async function relaunch(): Promise<void> {
  await invoke("plugin:process|restart");
}
