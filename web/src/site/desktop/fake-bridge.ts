import { DESKTOP_BRIDGE_GLOBAL, DESKTOP_FLAG_GLOBAL } from "./desktop-host";
import type { DesktopBridge } from "./bridge";

type Handler = (args: Record<string, unknown>, bridge: FakeBridge) => unknown;

/** The host's script bridge with scripted command answers, for tests. */
export class FakeBridge implements DesktopBridge {
  calls: { cmd: string; args: Record<string, unknown> }[] = [];
  callbacks = new Map<number, (message: unknown) => void>();
  #nextCallback = 1;

  constructor(private handlers: Record<string, Handler> = {}) {}

  invoke(cmd: string, args: Record<string, unknown> = {}): Promise<unknown> {
    // The real bridge sends the arguments as JSON.
    const sent = JSON.parse(JSON.stringify(args)) as Record<string, unknown>;
    this.calls.push({ cmd, args: sent });
    const handler = this.handlers[cmd];
    if (!handler) return Promise.reject(`Command ${cmd} not found`);
    try {
      return Promise.resolve(handler(sent, this));
    } catch (error) {
      return Promise.reject(error);
    }
  }

  transformCallback(callback: (message: unknown) => void): number {
    const id = this.#nextCallback++;
    this.callbacks.set(id, callback);
    return id;
  }

  unregisterCallback(id: number): void {
    this.callbacks.delete(id);
  }

  /** Sends a raw channel delivery to the page channel named in `arg`. */
  sendOnChannel(arg: unknown, delivery: unknown) {
    const id = Number(String(arg).replace("__CHANNEL__:", ""));
    this.callbacks.get(id)?.(delivery);
  }

  install(scope: Record<string, unknown> = globalThis as Record<string, unknown>) {
    scope[DESKTOP_BRIDGE_GLOBAL] = this;
    scope[DESKTOP_FLAG_GLOBAL] = true;
  }

  static uninstall(scope: Record<string, unknown> = globalThis as Record<string, unknown>) {
    delete scope[DESKTOP_BRIDGE_GLOBAL];
    delete scope[DESKTOP_FLAG_GLOBAL];
  }
}
