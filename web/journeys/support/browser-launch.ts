/** How to start one engine: its driver binary, and the session it should open. */
export interface BrowserLaunch {
  driver: string;
  driverArgs(port: number): string[];
  capabilities: Record<string, unknown>;
  /** Removes what the launch left on disk, once the session has ended. */
  cleanUp(): void;
}
