import { DESKTOP_BRIDGE_GLOBAL } from "./desktop-host";

/** The script bridge that the desktop host injects into its pages. */
export interface DesktopBridge {
  invoke(cmd: string, args?: Record<string, unknown>, options?: unknown): Promise<unknown>;
  transformCallback(callback: (message: unknown) => void, once?: boolean): number;
  unregisterCallback(id: number): void;
}

export function desktopBridge(scope: object = globalThis): DesktopBridge | undefined {
  return (scope as Record<string, DesktopBridge | undefined>)[DESKTOP_BRIDGE_GLOBAL];
}

function requireBridge(): DesktopBridge {
  const bridge = desktopBridge();
  if (!bridge) throw new Error("The desktop host's script bridge is not available");
  return bridge;
}

/** Sends a host command; the bridge's promise is returned unchanged. */
export function invoke<T>(
  cmd: string,
  args: Record<string, unknown> = {},
  options?: unknown,
): Promise<T> {
  return requireBridge().invoke(cmd, args, options) as Promise<T>;
}

type ChannelDelivery<T> = { index: number; message: T } | { index: number; end: true };

/** A stream of host messages delivered to one handler in the host's order. */
export class Channel<T = unknown> {
  readonly id: number;
  onmessage: (message: T) => void;
  #next = 0;
  #early = new Map<number, T>();
  #end: number | undefined;
  #bridge: DesktopBridge;

  constructor(onmessage: (message: T) => void = () => {}) {
    this.onmessage = onmessage;
    this.#bridge = requireBridge();
    this.id = this.#bridge.transformCallback((delivery) =>
      this.#receive(delivery as ChannelDelivery<T>),
    );
  }

  #receive(delivery: ChannelDelivery<T>) {
    if ("end" in delivery) {
      this.#end = delivery.index;
    } else if (delivery.index === this.#next) {
      this.#deliver(delivery.message);
      while (this.#early.has(this.#next)) {
        const message = this.#early.get(this.#next) as T;
        this.#early.delete(this.#next);
        this.#deliver(message);
      }
    } else if (delivery.index > this.#next) {
      this.#early.set(delivery.index, delivery.message);
    }
    if (this.#end !== undefined && this.#next >= this.#end) {
      this.#bridge.unregisterCallback(this.id);
    }
  }

  #deliver(message: T) {
    this.#next += 1;
    this.onmessage(message);
  }

  toJSON(): string {
    return `__CHANNEL__:${this.id}`;
  }
}

/** A host object named by its resource id. */
export class Resource {
  constructor(readonly rid: number) {}

  close(): Promise<void> {
    return invoke<void>("plugin:resources|close", { rid: this.rid });
  }
}
